#pragma once
// The program's models over the services of a run without a screen: a modal window "shown"
// runs its model's show handler, help and the logo window do nothing. The boxes, the settings
// store and the system are the caller's, so a command can print the boxes and keep its store
// where it must.
#include "core/setup/NoPicture.h"
#include "core/shell/ProgramModels.h"
#include "platform/HeadlessPlatform.h"

namespace fvx {

class HeadlessProgram {
 public:
  HeadlessProgram(Dialogs& dialogs, RegistryBackend& registry, System& system);
  HeadlessProgram(const HeadlessProgram&) = delete;
  HeadlessProgram& operator=(const HeadlessProgram&) = delete;

  // The start-up as the desktop program runs it; the welcome screen's timer never fires here.
  void Start();
  // The wizard neither prepares its graph page nor draws the graphs, for a run that only reads
  // figures (an estimate, an export).
  void LeaveGraphsUndrawn();
  ProgramModels& models() { return models_; }
  const ProgramModels& models() const { return models_; }

 private:
  void SetShowHandlers();

  HeadlessPlatform services_;
  NoPicture logoPicture_;
  ProgramModels models_;
};

}  // namespace fvx
