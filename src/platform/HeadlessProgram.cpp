#include "platform/HeadlessProgram.h"

#include <string>
#include <vector>

namespace fvx {

HeadlessProgram::HeadlessProgram(Dialogs& dialogs, RegistryBackend& registry, System& system)
    : services_(dialogs, registry, system), models_(services_.platform, logoPicture_, std::vector<std::string>{}) {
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

void HeadlessProgram::LeaveOverviewsUnfilled() {
  services_.windows.SetShowHandler(WindowId::TCALCREP, [] { return ModalResult::Cancel; });
}

void HeadlessProgram::LeaveGraphsUndrawn() { models_.fanform.GraphsWanted = false; }

void HeadlessProgram::TrustPrivateStore() { models_.multip.StorePrivate = true; }

}  // namespace fvx
