/*
 * Moves a project between its file, the held copy `project_` and the fields. A load gathers the
 * current project, lets the reader change that copy and shows it only when the read succeeded; a
 * save gathers the same way, writes, and then holds what was written. Show and ProjectAsShown walk
 * the same parameter list in opposite directions, and both count from 1 where the array counts
 * from 0.
 */
#include "core/shell/ProjectDocument.h"

#include "core/analysis/FanFormCustomerPage.h"
#include "core/format/NumberFormat.h"
#include "core/parameters/BuiltInParameters.h"
#include "core/parameters/ParameterTable.h"
#include "core/setup/TMULTIP.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

// Any other text, an empty one included, counts as a fan.
ApplicationCode ApplicationOfType(const std::string& type) {
  if (type == "PUMP") return ApplicationCode::Pump;
  if (type == "COOLING TOWER") return ApplicationCode::CoolingTower;
  return ApplicationCode::Fan;
}

// The parameter's value as its field shows it.
std::string Shown(const ProjectState& state, const ParameterEntry& entry, float value) {
  return FormatGrouped(state, ShownDecimals(entry.listNumber, entry.Decimals()), value);
}

}  // namespace

ProjectDocument::ProjectDocument(ProjectState& state, ParameterTable& table, FanFormCustomerPage& customer,
                                 TMULTIP& setup, Platform& platform)
    : state_(state), table_(table), customer_(customer), setup_(setup), file_(state, platform) {}

// Starts from the held project and takes a table value only when its shown text differs from the
// held value's. With two decimals shown, a held 12.341 and a table value of 12.34 both read 12.34,
// so 12.341 is kept; a table value of 12.40 reads differently and is taken.
Project ProjectAsShown(const Project& held, const ProjectState& state, const ParameterTable& table) {
  Project project = held;
  project.application = ApplicationOfType(state.ApplicationType);
  project.powerUnitsKW = state.PowerUnitsKW;
  project.currency = {state.CurrencyMode, state.CustomCurrency.str()};
  project.carbon.source = state.CarbonFootprintMode;
  project.carbon.weight = state.CarbonFootprintWeight;
  project.carbon.title = state.CarbonFootprintTitle;
  const auto parameters = BuiltInParameters();
  for (int number = 1; number <= static_cast<int>(parameters.size()); ++number) {
    const ParameterEntry* entry = table.Entry(number);
    // A number without a table entry keeps the held value.
    if (entry == nullptr) continue;
    const ProjectValue& value = parameters[number - 1].project;
    const float heldValue = value.get(held);
    // The numbers are compared first, so that text is formatted only for values that differ at
    // all.
    if (entry->value != heldValue && Shown(state, *entry, entry->value) != Shown(state, *entry, heldValue)) {
      value.set(project, entry->value);
    }
  }
  return project;
}

Project ProjectDocument::Current() const {
  Project project = ProjectAsShown(project_, state_, table_);
  project.customer = customer_.Customer();
  setup_.TakeCustomTitles(project);
  return project;
}

// Gathered once, so that the held project is exactly the one handed to the writer. After a failed
// write the held project is still the earlier one.
bool ProjectDocument::WriteProjectFile(const std::string& path) {
  const Project project = Current();
  if (!file_.WriteProjectFile(project, path)) return false;
  project_ = project;
  return true;
}

// `readInto` works on a copy, so a failed read leaves the fields and the held project as they
// were. Whatever the reader leaves alone keeps the value the fields show now.
template <typename ReadInto>
bool ProjectDocument::Load(ReadInto readInto) {
  Project project = Current();
  if (!readInto(project)) return false;
  Show(project);
  return true;
}

// A test read changes nothing, so any project will do to start it from.
bool ProjectDocument::ReadProjectFile(const std::string& path, ReadMode mode) {
  if (mode == ReadMode::Test) {
    Project project;
    return file_.ReadProjectFile(path, project, mode);
  }
  return Load([&](Project& project) { return file_.ReadProjectFile(path, project, mode); });
}

bool ProjectDocument::ReadProjectBytes(std::string_view bytes, ReadMode mode) {
  if (mode == ReadMode::Test) {
    Project project;
    return file_.ReadProjectBytes(bytes, project, mode);
  }
  return Load([&](Project& project) { return file_.ReadProjectBytes(bytes, project, mode); });
}

bool ProjectDocument::ReadCheckedProjectFile(const std::string& path) {
  return Load([&](Project& project) { return file_.ReadCheckedProjectFile(path, project); });
}

bool ProjectDocument::ReadCheckedProjectBytes(std::string_view bytes) {
  return Load([&](Project& project) { return file_.ReadCheckedProjectBytes(bytes, project); });
}

// Sets only FileApplicationCode for the application. The main window copies it into
// ApplicationCode and ApplicationType after the load; until then Current() still answers with the
// earlier application, as it goes by ApplicationType.
void ProjectDocument::Show(const Project& project) {
  project_ = project;
  state_.FileApplicationCode = project.application;
  state_.CarbonFootprintMode = project.carbon.source;
  state_.CarbonFootprintWeight = project.carbon.weight;
  state_.CarbonFootprintTitle = project.carbon.title;
  const auto parameters = BuiltInParameters();
  for (int number = 1; number <= static_cast<int>(parameters.size()); ++number) {
    if (ParameterEntry* entry = table_.Entry(number)) entry->value = parameters[number - 1].project.get(project);
  }
  customer_.ShowCustomer(project.customer);
  setup_.ShowProjectChoices(project);
}

}  // namespace fvx
