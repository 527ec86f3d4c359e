#include "core/shell/SettingsInEffect.h"

#include "core/parameters/ParameterRegistration.h"
#include "core/parameters/ParameterTable.h"
#include "core/platform/Platform.h"
#include "core/settings/TReg.h"
#include "core/setup/StoredSetup.h"
#include "core/shell/ProjectDocument.h"
#include "core/state/InitializeProjectState.h"

namespace fvx {

SettingsInEffect SettingsInEffectOf(Platform& platform) {
  SettingsInEffect settings;
  ProjectState& state = settings.state;
  InitializeProjectState(state, platform.system);
  ParameterTable parameters;
  RegisterParameters(parameters, state, platform);
  TReg store(platform.registry);
  store.OpenSection();
  LoadSettingsInEffect(store, state, parameters, platform.system);
  store.EndSection();
  // No project is open after the start-up: the start is a new one as the windows show it.
  settings.start = ProjectAsShown(Project(), state, parameters);
  settings.start.custom1.title = state.CustomTitle1Text.str();
  settings.start.custom2.title = state.CustomTitle2Text.str();
  return settings;
}

}  // namespace fvx
