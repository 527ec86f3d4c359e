#include "core/shell/SettingsInEffect.h"

#include <gtest/gtest.h>

#include <QString>

#include <sstream>
#include <string>
#include <vector>

#include "core/shell/ProgramModels.h"
#include "core/summary/WorkerSystem.h"
#include "platform/HeadlessDialogs.h"
#include "platform/HeadlessPlatform.h"
#include "platform/HeadlessProgram.h"
#include "platform/QtSystem.h"
#include "platform/SettingsSnapshot.h"

namespace fvx {
namespace {

SettingsValues Store(const char* name) {
  return ReadSettingsSnapshot(QString::fromUtf8(FERRAVIX_TEST_DATA) + QStringLiteral("/") + QString::fromUtf8(name))
      .values;
}

// The members of the state outside the stored settings that a load sets or a read and an
// estimate take, as one text.
std::string Choices(const ProjectState& state) {
  std::ostringstream out;
  out << state.PowerUnitsKW << '|' << static_cast<int>(state.CurrencyMode) << '|' << state.CurrencySymbol.str() << '|'
      << state.CurrencySubunit.str() << '|' << state.CustomCurrency.str() << '|'
      << static_cast<int>(state.CarbonFootprintMode) << '|' << static_cast<int>(state.CarbonFootprintWeight) << '|'
      << state.CarbonFootprintTitle << '|' << state.CustomTitle1Text.str() << '|' << state.CustomTitle2Text.str() << '|'
      << state.DecimalChar << state.ThousandChar << '|' << state.ParameterCount << '|' << state.FileSignature.str()
      << '|' << state.ApplicationType;
  out.precision(17);
  for (double factor :
       {state.CarbonFactorCustom, state.CarbonFactorCoal, state.CarbonFactorGas, state.CarbonFactorOil}) {
    out << '|' << factor;
  }
  return out.str();
}

// The settings in effect are what the whole program's start-up leaves in its state, and the
// start project the one its document holds, over stores whole, empty, damaged and of other
// units, money and curves; the store they are read from takes the start-up's repairs only.
TEST(SettingsInEffectTest, AreWhatTheProgramsStartUpLeaves) {
  QtSystem qtSystem;
  WorkerSystem system(qtSystem);
  const struct {
    const char* name;
    SettingsValues store;
  } cases[] = {
      {"empty", {}},
      {"curves", Store("estimate_fan_settings_curves.conf")},
      {"drive curve", Store("estimate_pump_drive_curve.conf")},
      {"carbon", Store("estimate_pump_hp_pound_yearly.conf")},
      {"damaged values", Store("settings_stores/damaged_values.conf")},
      {"other units", Store("settings_stores/other_units.conf")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> said;
    HeadlessDialogs dialogs(said);
    SnapshotRegistry registry(c.store);
    HeadlessPlatform services(dialogs, registry, system);
    const SettingsInEffect settings = SettingsInEffectOf(services.platform);

    std::vector<std::string> programSaid;
    HeadlessDialogs programDialogs(programSaid);
    SnapshotRegistry programRegistry(c.store);
    HeadlessProgram program(programDialogs, programRegistry, system);
    program.Start();
    const ProgramModels& models = program.models();

    EXPECT_EQ(said, programSaid);
    EXPECT_TRUE(static_cast<const ProgramSettings&>(settings.state) == models.state);
    EXPECT_EQ(Choices(settings.state), Choices(models.state));
    EXPECT_TRUE(settings.start == models.document.Current());
  }
}

// A text longer than the state keeps is shortened, a number finer than the setup shows is
// rounded to what it shows, and a currency's symbol runs past its stored short name as the
// setup's OK makes it.
TEST(SettingsInEffectTest, TakeShortenedTextsAndFinerNumbersAsTheWindowDoes) {
  QtSystem qtSystem;
  WorkerSystem system(qtSystem);
  std::vector<std::string> said;
  HeadlessDialogs dialogs(said);
  const SettingsValues store = Store("settings_stores/other_units.conf");
  SnapshotRegistry registry(store);
  HeadlessPlatform services(dialogs, registry, system);
  const ProjectState state = SettingsInEffectOf(services.platform).state;
  EXPECT_EQ(state.CustomCurrency.str(), "Krono");
  EXPECT_EQ(state.CurrencySymbol.str(), "Kronor1234");
  EXPECT_EQ(state.CustomTitle1Text.str(), "Bypass damper with a title lon");
  EXPECT_EQ(state.ClosingLine1.size(), 80u);
  EXPECT_DOUBLE_EQ(state.EfficiencyCurves[CurveVFDE][0], static_cast<float>(0.9634));
  EXPECT_DOUBLE_EQ(state.CarbonFactorCustom, static_cast<float>(0.123));
}

}  // namespace
}  // namespace fvx
