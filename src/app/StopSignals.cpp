/*
 * The signal handler only sets a flag, which Stopped() reads; the destructor puts back the actions
 * the constructor found.
 */
#include "app/StopSignals.h"

namespace fvx {
namespace {

volatile std::sig_atomic_t stopAsked = 0;

extern "C" void AskToStop(int) { stopAsked = 1; }

}  // namespace

StopSignals::StopSignals() {
  // A request left from an earlier object must not stop this run.
  stopAsked = 0;
  struct sigaction action {};
  action.sa_handler = AskToStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, &interruptBefore_);
  sigaction(SIGTERM, &action, &terminateBefore_);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &interruptBefore_, nullptr);
  sigaction(SIGTERM, &terminateBefore_, nullptr);
}

bool StopSignals::Stopped() const { return stopAsked != 0; }

}  // namespace fvx
