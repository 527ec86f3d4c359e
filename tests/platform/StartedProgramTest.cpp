#include "platform/StartedProgram.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/shell/EstimatePage.h"
#include "core/summary/ProjectOutcome.h"
#include "core/summary/WorkerSystem.h"
#include "platform/QtSystem.h"
#include "platform/SettingsSnapshot.h"

namespace fvx {
namespace {

namespace fs = std::filesystem;

std::string Data(const char* name) { return std::string(FERRAVIX_TEST_DATA) + "/" + name; }

// Every test and example project.
std::vector<std::string> AllProjects() {
  std::vector<std::string> projects;
  const fs::path data(FERRAVIX_TEST_DATA);
  for (const fs::path& folder : {data, data.parent_path().parent_path() / "examples"}) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".BFV") projects.push_back(entry.path().string());
    }
  }
  std::sort(projects.begin(), projects.end());
  return projects;
}

// What the program holds that a project's run reads or changes: the shared state's project and
// settings members, the wizard's and the setup's fields, and every parameter value.
std::string Held(const ProgramModels& m) {
  std::ostringstream out;
  out.precision(17);
  const ProjectState& s = m.state;
  out << s.ProjectActive << s.ProjectModified << '|' << s.ProjectFileName << '|' << s.ApplicationType << '|'
      << static_cast<int>(s.ApplicationCode) << s.PowerUnitsKW << '|' << s.CurrencySymbol.str() << '|'
      << s.CarbonFootprintTitle << '|' << s.LogoFileName;
  for (const auto& line : s.InfoLines) out << '|' << line.str();
  for (const auto& curve : s.EfficiencyCurves) {
    for (double value : curve) out << '|' << value;
  }
  for (const Edit* field : m.fanform.CustomerFields()) out << '|' << field->text;
  for (const Edit* field : m.fanform.DutyFields()) out << '|' << field->text;
  for (const Edit* field : {&m.fanform.A101, &m.fanform.A102, &m.fanform.A103, &m.fanform.A104, &m.fanform.A105}) {
    out << '|' << field->text;
  }
  for (const Edit* field : {&m.multip.VFDE100, &m.multip.DE50, &m.multip.IVE10, &m.multip.CFPLBS1, &m.multip.CFPLBS,
                            &m.multip.CURRCUSTOM, &m.multip.CompanyInfo, &m.multip.PRBY}) {
    out << '|' << field->text;
  }
  for (int n = 1; n <= ParameterTable::kSlots; ++n) {
    if (const ParameterEntry* entry = m.tables.ParameterTable.Entry(n)) out << '|' << n << '=' << entry->value;
  }
  return out.str();
}

std::string PageText(const std::optional<EstimatePage>& page) {
  if (!page) return "no page";
  std::ostringstream out;
  out.precision(17);
  out << page->heading << '|' << page->application << '|' << page->annualHours << '|' << page->totalHours << '|'
      << page->staticShare << '|' << page->staticShareNote << '|' << page->weightLabel << '|' << page->co2Label << '|'
      << page->complete;
  for (int duty : page->dutyCycle) out << '|' << duty;
  for (const CostEntry& cost : page->costList) out << '|' << cost.method << '=' << cost.value << ',' << cost.annualCost;
  for (const ResultEntry& row : page->rows) {
    out << '|' << row.method << ':' << row.saving << ',' << row.savingValue << ',' << row.payback << ','
        << row.paybackRed << ',' << row.kwh << ',' << row.co2 << ',' << row.kwhValue.value_or(-1) << ','
        << row.co2Value.value_or(-1);
  }
  for (const OverviewEntry& overview : page->overview) {
    out << '|' << overview.method << '=' << overview.annualCost;
    for (const StepArray* steps : {&overview.stepPower, &overview.stepHourCost, &overview.stepYearCost}) {
      for (double value : *steps) out << ',' << value;
    }
  }
  return out.str();
}

// The project opened and estimated as a plant summary does, then everything the program said and holds.
std::string Outcome(HeadlessProgram& program, const std::string& path, const std::vector<std::string>& messages) {
  std::string outcome;
  try {
    ProgramModels& models = program.models();
    const OpenedProject opened = OpenForEstimate(models, path);
    outcome = "opened " + std::to_string(static_cast<int>(opened)) + " " + TextsOf(models).projectName + "\n";
    if (opened == OpenedProject::Estimable) outcome += PageText(EstimateOpenedProject(models)) + "\n";
  } catch (const ProjectRunEnded&) {
    outcome += "ended\n";
  }
  for (const std::string& message : messages) outcome += message + "\n";
  return outcome + Held(program.models());
}

// The settings of a run, and the system its projects see.
struct Settings {
  explicit Settings(const char* store)
      : snapshot(store ? ReadSettingsSnapshot(QString::fromStdString(Data(store))) : SettingsSnapshot{}) {}
  SettingsSnapshot snapshot;
  QtSystem qtSystem;
  WorkerSystem system{qtSystem};
};

// The project on a program started for it alone.
std::string OnFreshProgram(Settings& settings, const std::string& path) {
  std::vector<std::string> messages;
  HeadlessDialogs dialogs(messages);
  SnapshotRegistry registry(settings.snapshot.values);
  HeadlessProgram program(dialogs, registry, settings.system);
  program.LeaveOverviewsUnfilled();
  program.Start();
  messages.clear();
  return Outcome(program, path, messages);
}

// A copy of the started program with boxes and a store of its own.
struct Copy {
  Copy(const StartedProgram& started, System& system)
      : registry(started.Written()), program(started.Program(startMessages), dialogs, registry, system) {}
  std::vector<std::string> messages, startMessages;
  HeadlessDialogs dialogs{messages};
  SnapshotRegistry registry;
  HeadlessProgram program;
};

const ProgramModels& StartedModels(const StartedProgram& started) {
  std::vector<std::string> messages;
  return started.Program(messages).models();
}

// What a program's models are bound to: one another, the state and tables, the services.
std::vector<const void*> BindingTargets(const HeadlessProgram& program) {
  const ProgramModels& m = program.models();
  const Platform& p = m.platform;
  return {&m,
          &m.state,
          &m.tables.ParameterTable,
          &m.tables.ParameterCheckTable,
          &m.peers,
          &m.form1,
          &m.multip,
          &m.fanform,
          &m.calcrep,
          &m.welc,
          &m.clg,
          &m.appsel2,
          &m.grsel,
          &m.guideIt,
          &m.saveDialogMsg,
          &m.projectFile,
          &m.aboutBox,
          &m.fanform.Power_Label,
          &p,
          &p.dialogs,
          &p.windows,
          &p.registry,
          &p.shell,
          &p.mail,
          &p.help};
}

// Offsets of the pointer-sized words of `object` that hold one of `targets`: a reference, or a
// hook's captured `this`, still bound to another program. Only exact addresses are looked for:
// padding and empty optionals carry indeterminate bytes, copied along, that may point anywhere.
template <typename Object>
std::vector<std::size_t> PointersTo(const Object& object, const std::vector<const void*>& targets) {
  std::vector<std::size_t> found;
  for (std::size_t offset = 0; offset + sizeof(void*) <= sizeof(Object); offset += alignof(void*)) {
    const void* word;
    std::memcpy(&word, reinterpret_cast<const char*>(&object) + offset, sizeof(word));
    if (std::find(targets.begin(), targets.end(), word) != targets.end()) found.push_back(offset);
  }
  return found;
}

// A project gives the same on a copy of the started program as on a program started for it,
// whatever ran on other copies before, in either order, with those copies still alive.
TEST(StartedProgramTest, AProjectOnACopyGivesWhatItGivesOnAFreshlyStartedProgram) {
  const std::vector<std::string> projects = AllProjects();
  ASSERT_GE(projects.size(), 29u);
  for (const char* store : {static_cast<const char*>(nullptr), "estimate_fan_settings_curves.conf",
                            "estimate_pump_static_damaged.conf", "estimate_pump_hp_pound_yearly.conf"}) {
    SCOPED_TRACE(store ? store : "no store");
    Settings settings(store);
    std::map<std::string, std::string> fresh;
    for (const std::string& path : projects) fresh[path] = OnFreshProgram(settings, path);
    const StartedProgram started(settings.snapshot.values, settings.system);
    const std::string startedHeld = Held(StartedModels(started));
    for (const bool reversed : {false, true}) {
      std::vector<std::string> order = projects;
      if (reversed) std::reverse(order.begin(), order.end());
      std::vector<std::unique_ptr<Copy>> copies;
      for (const std::string& path : order) {
        copies.push_back(std::make_unique<Copy>(started, settings.system));
        Copy& copy = *copies.back();
        EXPECT_EQ(Outcome(copy.program, path, copy.messages), fresh[path]) << path << (reversed ? " reversed" : "");
      }
    }
    EXPECT_EQ(Held(StartedModels(started)), startedHeld) << "the started program was changed by its copies' runs";
  }
}

TEST(StartedProgramTest, ACopyIsBoundToNothingOfTheStartedProgram) {
  Settings settings("estimate_fan_settings_curves.conf");
  const StartedProgram started(settings.snapshot.values, settings.system);
  std::vector<std::string> messages;
  const std::vector<const void*> startedTargets = BindingTargets(started.Program(messages));
  // The search finds what it looks for: the started program is bound to its own models and services.
  ASSERT_GE(PointersTo(started.Program(messages), startedTargets).size(), 20u);
  Copy copy(started, settings.system);
  EXPECT_EQ(PointersTo(copy.program, startedTargets), std::vector<std::size_t>{});
  EXPECT_GE(PointersTo(copy.program, BindingTargets(copy.program)).size(), 20u);
  Outcome(copy.program, Data("estimate_worked_example.BFV"), copy.messages);
  EXPECT_EQ(PointersTo(copy.program, startedTargets), std::vector<std::size_t>{}) << "after a project ran on the copy";
}

TEST(StartedProgramTest, WhatACopyWritesIsSeenByNoOtherProgram) {
  Settings settings("estimate_fan_settings_curves.conf");
  const StartedProgram started(settings.snapshot.values, settings.system);
  const std::string startedHeld = Held(StartedModels(started));
  Copy writer(started, settings.system), other(started, settings.system);
  const std::string stored = other.program.models().multip.REGIST.ReadString("EFF", "VFDE100", "none");
  // The start-up wrote the whole setup, also what the store lacked; a copy reads on from there.
  EXPECT_NE(other.program.models().multip.REGIST.ReadString("EFF", "IVE10", "none"), "none");
  ProgramModels& written = writer.program.models();
  written.multip.REGIST.WriteString("EFF", "VFDE100", "12.5");
  written.state.ProjectFileName = "written.BFV";
  written.state.EfficiencyCurves[0][0] = 0.125;
  written.fanform.PROJECTNAME.text = "written";
  written.multip.CompanyInfo.text = "written";
  written.tables.ParameterTable.Entry(1)->value = 12345;
  ASSERT_EQ(written.multip.REGIST.ReadString("EFF", "VFDE100", "none"), "12.5");
  Copy later(started, settings.system);
  for (Copy* copy : {&other, &later}) {
    EXPECT_EQ(copy->program.models().multip.REGIST.ReadString("EFF", "VFDE100", "none"), stored);
    EXPECT_EQ(Held(copy->program.models()), startedHeld);
  }
  EXPECT_EQ(Held(StartedModels(started)), startedHeld);
}

}  // namespace
}  // namespace fvx
