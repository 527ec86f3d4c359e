/*
 * Forwards the main window's requests to the models that answer them: project files to the
 * document, option loads to the setup, the project's name to the wizard. The models are reached
 * through the reference at call time, because the peers object is constructed before them.
 */
#include "core/shell/ProgramPeers.h"

#include "core/shell/ProgramModels.h"

namespace fvx {

bool ProgramPeers::ReadProjectFile(const std::string& path, ReadMode mode) {
  return models_.document.ReadProjectFile(path, mode);
}

bool ProgramPeers::ReadCheckedProjectFile(const std::string& path) {
  return models_.document.ReadCheckedProjectFile(path);
}

bool ProgramPeers::WriteProjectFile(const std::string& path) { return models_.document.WriteProjectFile(path); }

void ProgramPeers::Load_OPT() { models_.multip.Load_OPT(); }

void ProgramPeers::Load_OPT2() { models_.multip.Load_OPT2(); }

// Without StartNew the next save would start from the project open before, as Current() builds on
// the held one.
void ProgramPeers::set_default_values() {
  models_.document.StartNew();
  models_.fanform.set_default_values();
}

std::string ProgramPeers::ProjectName() const { return models_.fanform.PROJECTNAME.text; }

// Any id other than TFM2 selects the first calculator. The call also builds the calculator when it
// is not there yet.
void ProgramPeers::SelectFirstFormulaPage(WindowId formulas) {
  FormulaCalculator& calculator = formulas == WindowId::TFM2 ? static_cast<FormulaCalculator&>(models_.fm2())
                                                             : static_cast<FormulaCalculator&>(models_.fm());
  calculator.FMBOOK.activePageIndex = 0;
}

}  // namespace fvx
