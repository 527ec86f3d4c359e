/*
 * Builds the window models over one shared ProjectState and one parameter table, then joins those
 * that must call each other. The wizard reaches the main window through two callbacks, while the
 * main window reaches other models through the peers object. The two formula calculators stay out
 * of construction and are made on request.
 */
#include "core/shell/ProgramModels.h"

#include "core/parameters/ParameterRegistration.h"
#include "core/state/InitializeProjectState.h"

namespace fvx {
namespace {

ProjectState StartState(const System& system) {
  ProjectState state;
  InitializeProjectState(state, system);
  return state;
}

// Runs as the initializer of `parameters`, thus after form1 exists and before multip, fanform and
// document take the table.
ParameterTable RegisteredTable(ProjectState& state, Platform& platform) {
  ParameterTable parameters;
  RegisterParameters(parameters, state, platform);
  return parameters;
}

// Emplaces on the first call and returns the same object afterwards, so references handed out
// earlier stay valid.
template <typename Calculator>
Calculator& Built(std::optional<Calculator>& calculator, const ProjectState& state, const Platform& platform) {
  if (!calculator) calculator.emplace(state, platform);
  return *calculator;
}

}  // namespace

// Members are initialized in the header's declaration order, which the dependencies need: fanform
// takes multip, and calcrep takes fanform's label. peers and form1 get references to models not
// constructed yet; binding them is allowed, but nothing may be called through them before the
// member list is done.
ProgramModels::ProgramModels(Platform& platform, PictureBox& logoPicture, const std::vector<std::string>& arguments)
    : platform(platform),
      state(StartState(platform.system)),
      loading(state, arguments),
      peers(*this),
      form1(state, platform, peers, TForm1Dialogs{welc, appsel2, guideIt, saveDialogMsg}),
      parameters(RegisteredTable(state, platform)),
      aboutBox(state, platform.dialogs, platform.system),
      multip(state, parameters, platform),
      fanform(state, parameters, multip, platform),
      calcrep(state, platform, fanform.Power_Label, fanform.Computed()),
      welc(state, platform.registry),
      clg(state, platform, logoPicture),
      grsel(state),
      saveDialogMsg(platform.windows, state.ProgramTitle),
      document(state, parameters, fanform, multip, platform) {
  SetHooks();
}

// The callbacks capture `this`, which holds because the object cannot be copied to another
// address.
void ProgramModels::SetHooks() {
  fanform.UpdateStatusBar = [this] { form1.UpdateStatusBar(); };
  fanform.SaveProject = [this] { form1.SavefilebuttonClick(); };
}

TFM& ProgramModels::fm() { return Built(fm_, state, platform); }

TFM2& ProgramModels::fm2() { return Built(fm2_, state, platform); }

}  // namespace fvx
