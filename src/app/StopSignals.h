#pragma once
// While one lives, an interrupt (Ctrl-C) or a TERM signal asks the work to stop instead of ending
// the program, so that a long run can still write out what it has. A signal may come twice (a
// wrapper such as timeout passes it on to the whole process group as well), so every one only
// asks again. A write the signal interrupts goes on.
#include <csignal>

namespace fvx {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  bool Stopped() const;

 private:
  struct sigaction interruptBefore_ {
  }, terminateBefore_{};
};

}  // namespace fvx
