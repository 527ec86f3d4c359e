#pragma once
// The wizard model over fakes, with a registered parameter table and the setup window model
// loaded from an empty store, on the worked example's fan project. The store keeps curve values
// with three decimals; the worked example's four-decimal curves are put in effect after loading.
#include <gtest/gtest.h>

#include "WorkedExample.h"
#include "core/analysis/TFANFORM.h"
#include "core/parameters/ParameterRegistration.h"
#include "core/parameters/ParameterTable.h"
#include "core/setup/TMULTIP.h"
#include "core/state/ProjectState.h"
#include "support/FakePlatform.h"

namespace fvx::test {

class WizardFixture : public ::testing::Test {
 protected:
  WizardFixture() : setup(Registered(), parameters, fake.platform), wizard(state, parameters, setup, fake.platform) {
    setup.Load_OPT2();
    UseDefaultCurves(state);
    state.ApplicationCode = ApplicationCode::Fan;
    state.CustomTitle1Text = "Custom Control 1";
    wizard.UpdateStatusBar = [this] { ++statusBarUpdates; };
    wizard.SaveProject = [this] { ++saves; };
  }
  ProjectState& Registered() {
    RegisterParameters(parameters, state, fake.platform);
    return state;
  }
  float Parameter(int number) { return parameters.Entry(number)->value; }
  void SetDuty(std::initializer_list<const char*> duty) {
    int k = 0;
    for (const char* text : duty) wizard.DutyFields()[k++]->text = text;
  }
  int ErrorBoxes() const {
    int count = 0;
    for (const RecordedMessage& message : fake.dialogs.messages) count += message.kind == MessageKind::Error;
    return count;
  }

  FakePlatform fake;
  ProjectState state;
  ParameterTable parameters;
  TMULTIP setup;
  TFANFORM wizard;
  int statusBarUpdates = 0;
  int saves = 0;
};

}  // namespace fvx::test
