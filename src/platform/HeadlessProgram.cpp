#include "platform/HeadlessProgram.h"

#include <string>
#include <vector>

namespace fvx {

HeadlessProgram::HeadlessProgram(Dialogs& dialogs, RegistryBackend& registry, System& system)
    : platform_{dialogs, windows_, registry, shell_, mail_, help_, system},
      models_(platform_, logoPicture_, std::vector<std::string>{}) {
  ProgramModels& m = models_;
  windows_.SetShowHandler(WindowId::TFANFORM, [&m] {
    m.fanform.FormShow();
    return ModalResult::None;
  });
  windows_.SetShowHandler(WindowId::TCALCREP, [&m] {
    m.calcrep.FormShow();
    return ModalResult::Cancel;
  });
}

void HeadlessProgram::Start() { models_.form1.FormShow(); }

void HeadlessProgram::LeaveOverviewsUnfilled() {
  windows_.SetShowHandler(WindowId::TCALCREP, [] { return ModalResult::Cancel; });
}

}  // namespace fvx
