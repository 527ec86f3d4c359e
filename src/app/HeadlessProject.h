#pragma once
// The program started without a screen, with a project opened: the same start-up as the desktop
// program (parameters registered, the settings loaded from the user's store) and the Open
// command's path (test read, load read, the project's settings in effect, the wizard shown).
// Boxes go to standard error; a modal window "shown" runs its model's show handler. The headless
// commands (--estimate, --export) all start here.
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HeadlessDialogs.h"

namespace fvx {

class ProgramModels;

class HeadlessProject {
 public:
  // Before the Qt application object exists: without a display, Qt's offscreen platform.
  static void ChooseOffscreenWithoutDisplay();

  // Runs the start-up; needs the Qt application object.
  HeadlessProject();
  ~HeadlessProject();
  HeadlessProject(const HeadlessProject&) = delete;
  HeadlessProject& operator=(const HeadlessProject&) = delete;

  // Opens `path` as the Open command does when the user picks that file, for a command that works
  // on a fan or pump project. False when the command cannot go on: the file did not open, or it
  // is neither, which `err` is told ending with `nothingToDo` ("there is nothing to estimate").
  bool OpenFanOrPump(const std::string& path, std::string_view nothingToDo, std::ostream& err);
  // For a command that reads figures only: the wizard draws no graphs.
  void LeaveGraphsUndrawn();
  ProgramModels& models();
  // True when the project opened but the reader showed a box on the way: a value of the file
  // could not be used and the program went on with its default.
  bool ValueReplaced() const { return valueReplaced_; }
  // The status a command that went through ends with: blank figures weigh more than a replaced value.
  int FinishedStatus(bool figuresComplete) const;
  // Every box the run has shown so far (the reader's, the model's warnings), in order.
  const std::vector<ShownMessage>& Messages() const;

 private:
  struct Services;
  std::unique_ptr<Services> services_;
  bool valueReplaced_ = false;
};

}  // namespace fvx
