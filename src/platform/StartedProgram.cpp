/*
 * Runs the start-up once in the constructor and keeps its outcome, a started program or the
 * exception that stopped it, for Program to hand out.
 */
#include "platform/StartedProgram.h"

namespace fvx {

StartedProgram::StartedProgram(const SettingsValues& store, System& system) : registry_(store) {
  try {
    program_.emplace(dialogs_, registry_, system);
    program_->LeaveOverviewsUnfilled();
    program_->LeaveGraphsUndrawn();
    program_->TrustPrivateStore();
    program_->Start();
  } catch (...) {
    failure_ = std::current_exception();
  }
  // Read after a failed start too, so writes made before the exception count.
  written_ = registry_.Written();
}

const HeadlessProgram& StartedProgram::Program(std::vector<std::string>& messages) const {
  messages.insert(messages.end(), messages_.begin(), messages_.end());
  if (failure_) std::rethrow_exception(failure_);
  return *program_;
}

}  // namespace fvx
