/*
 * Builds the program's models over the headless services and registers what showing two of its
 * windows does: the model's FormShow runs within the call and a fixed result comes back.
 */
#include "platform/HeadlessProgram.h"

#include <string>
#include <vector>

namespace fvx {

HeadlessProgram::HeadlessProgram(Dialogs& dialogs, RegistryBackend& registry, System& system)
    : services_(dialogs, registry, system), models_(services_.platform, logoPicture_, std::vector<std::string>{}) {
  SetShowHandlers();
}

// The handlers run this program's models.
void HeadlessProgram::SetShowHandlers() {
  // The handlers keep this reference, which stays valid because the object can't be copied.
  ProgramModels& m = models_;
  services_.windows.SetShowHandler(WindowId::TFANFORM, [&m] {
    m.fanform.FormShow();
    return ModalResult::None;
  });
  services_.windows.SetShowHandler(WindowId::TCALCREP, [&m] {
    m.calcrep.FormShow();
    return ModalResult::Cancel;
  });
}

void HeadlessProgram::Start() { models_.form1.FormShow(); }

void HeadlessProgram::LeaveGraphsUndrawn() { models_.fanform.GraphsWanted = false; }

}  // namespace fvx
