#include "core/shell/ProgramModels.h"

#include "core/project/ParameterRegistration.h"

namespace fvx {
namespace {

ParameterTables RegisteredTables(ProjectState& state, Platform& platform) {
  ParameterTables tables;
  RegisterParameters(tables, state, platform);
  return tables;
}

}  // namespace

ProgramModels::ProgramModels(Platform& platform, const std::vector<std::string>& arguments)
    : platform(platform),
      loading(state, arguments),
      peers(*this),
      form1(state, platform, peers, TForm1Dialogs{welc, appsel2, guideIt, saveDialogMsg}),
      tables(RegisteredTables(state, platform)),
      aboutBox(state, platform.dialogs, platform.system),
      welc(state, platform.registry),
      saveDialogMsg(platform.windows) {}

}  // namespace fvx
