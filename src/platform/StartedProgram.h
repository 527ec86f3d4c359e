#pragma once
// The program started once over a plant summary's settings. The start-up is the same for every
// project, so each project's run takes a copy of this program instead of starting its own; once
// started it is only read, so copies may be made on several threads at once.
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/summary/SnapshotRegistry.h"
#include "platform/HeadlessDialogs.h"
#include "platform/HeadlessProgram.h"

namespace fvx {

class StartedProgram {
 public:
  // `system` must be safe to read from several threads (a WorkerSystem is).
  StartedProgram(const SettingsValues& store, System& system);
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  // Adds what the start-up said to `messages` and gives the started program to copy; a start-up
  // that failed fails again here, after its messages, as a project's own start-up would have.
  const HeadlessProgram& Program(std::vector<std::string>& messages) const;
  // The store as the start-up left it, for each copy's store to go on from.
  const WrittenSettings& Written() const { return written_; }

 private:
  std::vector<std::string> messages_;
  HeadlessDialogs dialogs_{messages_};
  SnapshotRegistry registry_;
  std::optional<HeadlessProgram> program_;
  std::exception_ptr failure_;
  WrittenSettings written_;
};

}  // namespace fvx
