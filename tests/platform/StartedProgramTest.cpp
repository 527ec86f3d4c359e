#include "platform/StartedProgram.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "TestProjects.h"
#include "core/shell/EstimatePage.h"
#include "core/summary/ProjectOutcome.h"
#include "core/summary/WorkerSystem.h"
#include "platform/QtSystem.h"
#include "platform/SettingsSnapshot.h"

namespace fvx {
namespace {

std::string Data(const char* name) { return std::string(FERRAVIX_TEST_DATA) + "/" + name; }

// What the program holds that a project's run reads or changes: the shared state's project and
// settings members, the wizard's and the setup's fields, and every parameter value.
std::string Held(const ProgramModels& m) {
  std::ostringstream out;
  out.precision(17);
  const ProjectState& s = m.state;
  out << s.ProjectActive << s.ProjectModified << '|' << s.ProjectFileName << '|' << s.ApplicationType << '|'
      << static_cast<int>(s.ApplicationCode) << s.PowerUnitsKW << '|' << s.CurrencySymbol.str() << '|'
      << s.CarbonFootprintTitle << '|' << s.LogoFileName;
  out << '|' << s.CustomTitle1Text.str() << '|' << s.CustomTitle2Text.str();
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

// The project opened and estimated as a plant summary does, then everything the program said and holds.
std::string Outcome(HeadlessProgram& program, const std::string& path, const std::vector<std::string>& messages) {
  std::string outcome;
  try {
    ProgramModels& models = program.models();
    const OpenedProject opened = OpenForEstimate(models, path);
    outcome = "opened " + std::to_string(static_cast<int>(opened)) + " " + TextsOf(models).projectName + "\n";
    if (opened == OpenedProject::Estimable) outcome += test::PageText(EstimateOpenedProject(models)) + "\n";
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

// An object made in zeroed memory, so that its padding and empty storage hold no stale address.
template <typename T>
class Zeroed {
 public:
  template <typename... Args>
  explicit Zeroed(Args&&... args) : memory_(new std::byte[sizeof(T)]()) {
    object_ = new (memory_.get()) T(std::forward<Args>(args)...);
  }
  ~Zeroed() { object_->~T(); }
  Zeroed(const Zeroed&) = delete;
  Zeroed& operator=(const Zeroed&) = delete;
  T& operator*() const { return *object_; }
  T* operator->() const { return object_; }

 private:
  std::unique_ptr<std::byte[]> memory_;
  T* object_;
};

// What a program's models are bound to: one another, the state and tables, the services.
std::vector<const void*> BindingTargets(const HeadlessProgram& program) {
  const ProgramModels& m = program.models();
  const Platform& p = m.platform;
  return {&m,
          &m.state,
          &m.tables.ParameterTable,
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
          &m.document,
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

// The parts of a program that hold its bindings: the services, and each model apart from the
// data it keeps in its base. The data is left out: its padding and empty optionals carry stale
// bytes from the temporaries it was made of, which may hold any address.
struct Part {
  const char* begin;
  std::size_t size;
};

Part Between(const void* begin, const void* end) {
  const char* first = static_cast<const char*>(begin);
  return {first, static_cast<std::size_t>(static_cast<const char*>(end) - first)};
}

template <typename Object>
Part Whole(const Object& object) {
  return Between(&object, &object + 1);
}

// A model that keeps its data in its base `Data`, and its bindings after it.
template <typename Data, typename Model>
Part Bindings(const Model& model) {
  return Between(reinterpret_cast<const char*>(&model) + sizeof(Data), &model + 1);
}

std::vector<Part> BindingParts(const HeadlessProgram& program) {
  const ProgramModels& m = program.models();
  return {Between(&program, &m),
          Between(&m, &m.state),
          Whole(m.peers),
          Whole(m.document),
          Bindings<TForm1Data>(m.form1),
          Bindings<TAboutBoxData>(m.aboutBox),
          Bindings<TMULTIPData>(m.multip),
          Between(reinterpret_cast<const char*>(&m.fanform.Charts) + sizeof(EnergyChartsData), &m.fanform + 1),
          Bindings<TCALCREPData>(m.calcrep),
          Bindings<TWelcData>(m.welc),
          Bindings<TCLGData>(m.clg),
          Bindings<TGRSELData>(m.grsel),
          Bindings<TSaveDialogMsgData>(m.saveDialogMsg)};
}

// The offsets in `program` of the pointer-sized words of its bindings that hold one of `targets`:
// a reference, or a hook's captured `this`, bound to that program. Padding holds stale bytes too,
// so the programs searched are made in zeroed memory.
std::vector<std::ptrdiff_t> PointersTo(const HeadlessProgram& program, const std::vector<const void*>& targets) {
  std::vector<std::ptrdiff_t> found;
  for (const Part& part : BindingParts(program)) {
    for (std::size_t offset = 0; offset + sizeof(void*) <= part.size; offset += alignof(void*)) {
      const void* word;
      std::memcpy(&word, part.begin + offset, sizeof(word));
      if (std::find(targets.begin(), targets.end(), word) != targets.end()) {
        found.push_back(part.begin + offset - reinterpret_cast<const char*>(&program));
      }
    }
  }
  return found;
}

// A project gives the same on a copy of the started program as on a program started for it,
// whatever ran on other copies before, in either order, with those copies still alive.
TEST(StartedProgramTest, AProjectOnACopyGivesWhatItGivesOnAFreshlyStartedProgram) {
  const std::vector<std::string> projects = test::AllProjects();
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
  const Zeroed<StartedProgram> started(settings.snapshot.values, settings.system);
  std::vector<std::string> messages;
  const std::vector<const void*> startedTargets = BindingTargets(started->Program(messages));
  // The search finds what it looks for: the started program is bound to its own models and services.
  ASSERT_GE(PointersTo(started->Program(messages), startedTargets).size(), 20u);
  const Zeroed<Copy> copy(*started, settings.system);
  EXPECT_EQ(PointersTo(copy->program, startedTargets), std::vector<std::ptrdiff_t>{});
  EXPECT_GE(PointersTo(copy->program, BindingTargets(copy->program)).size(), 20u);
  Outcome(copy->program, Data("estimate_worked_example.BFV"), copy->messages);
  EXPECT_EQ(PointersTo(copy->program, startedTargets), std::vector<std::ptrdiff_t>{})
      << "after a project ran on the copy";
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
