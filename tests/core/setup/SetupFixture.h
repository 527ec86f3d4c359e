#pragma once
// A registered parameter table, the shared state and the setup window model over fakes, with
// short ways to look at and plant stored values.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/parameters/ParameterRegistration.h"
#include "core/parameters/ParameterTable.h"
#include "core/setup/TMULTIP.h"
#include "core/state/ProjectState.h"
#include "support/FakePlatform.h"

namespace fvx::test {

class SetupFixture : public ::testing::Test {
 protected:
  SetupFixture() {
    RegisterParameters(parameters, state, fake.platform);
    window = std::make_unique<TMULTIP>(state, parameters, fake.platform);
  }
  static std::string Key(const std::string& subKey) { return std::string(SettingsKey) + "\\" + subKey; }
  // The stored text, or "<missing>".
  std::string Stored(const std::string& subKey, const std::string& name) {
    auto found = fake.registry.ReadValue(Key(subKey), name);
    return found ? *found : "<missing>";
  }
  void Plant(const std::string& subKey, const std::string& name, const std::string& value) {
    fake.registry.keys[Key(subKey)][name] = value;
  }
  void UseGermanSeparators() {
    state.DecimalChar = ',';
    state.ThousandChar = '.';
  }
  float Parameter(int number) { return parameters.Entry(number)->value; }
  // A new run of the program on the same store.
  void Restart() {
    ProjectState fresh;
    fresh.DecimalChar = state.DecimalChar;
    fresh.ThousandChar = state.ThousandChar;
    state = fresh;
    parameters = ParameterTable{};
    RegisterParameters(parameters, state, fake.platform);
    window = std::make_unique<TMULTIP>(state, parameters, fake.platform);
    window->Load_OPT2();
  }

  FakePlatform fake;
  ProjectState state;
  ParameterTable parameters;
  std::unique_ptr<TMULTIP> window;
};

}  // namespace fvx::test
