#include "platform/ProjectEstimator.h"

#include <exception>
#include <filesystem>
#include <numeric>
#include <optional>
#include <system_error>
#include <vector>

#include "core/analysis/ProjectWording.h"
#include "core/estimate/ShownInputs.h"
#include "core/platform/System.h"
#include "core/projectfile/FileToRead.h"
#include "core/projectfile/ProjectFile.h"
#include "core/shell/SettingsInEffect.h"
#include "core/summary/WorkerSystem.h"
#include "platform/ContentFingerprint.h"
#include "platform/HeadlessDialogs.h"
#include "platform/HeadlessPlatform.h"

namespace fvx {
namespace {

namespace fs = std::filesystem;

// Why the file cannot be read, before the reader reads it: a device or a pipe would never end
// or never start, and the reader's own message about an unopenable file names no file.
std::optional<std::string> UnreadableReason(const FileToRead& opened, const System& system) {
  if (opened.typeError) return opened.typeError.message();
  if (opened.type == fs::file_type::directory) return "it is a folder";
  if (opened.type != fs::file_type::regular) return "it is not a regular file (a device, a pipe or a socket)";
  if (!opened.file) return system.ErrorText(opened.openError);
  return std::nullopt;
}

}  // namespace

// The settings are read once, into what the start-up makes of them; what that writes stays in a
// store of its own and is let go.
ProjectEstimator::ProjectEstimator(const SettingsValues& store, System& system) : system_(system) {
  HeadlessDialogs dialogs(startSaid_);
  SnapshotRegistry registry(store);
  HeadlessPlatform services(dialogs, registry, system);
  try {
    SettingsInEffect settings = SettingsInEffectOf(services.platform);
    state_ = std::make_unique<const ProjectState>(std::move(settings.state));
    start_ = std::move(settings.start);
  } catch (const ProjectRunEnded&) {
    // Every project then ends as the start-up did.
  }
}

ProjectEstimator::~ProjectEstimator() = default;

void ProjectEstimator::Run(FileToRead& opened, const std::string& path, std::vector<std::string>& messages,
                           ProjectHappening& happened, ProjectOutcome& outcome) const {
  if (!state_) {
    messages = startSaid_;  // as the project's own start-up would have said it, before it ended
    throw ProjectRunEnded();
  }
  HeadlessDialogs headless(messages);
  Dialogs& dialogs = headless;
  Project project = start_;
  ContentFingerprint content;
  if (!ProjectFile(*state_, dialogs, system_)
           .ReadCheckedProjectFile(opened, path, project, [&content](std::string_view bytes) { content.Add(bytes); })) {
    happened.opened = OpenedProject::NotLoaded;
    return;
  }
  outcome.content = content.Result();
  const EstimateInputs inputs = ShownInputsOf(project, state_->EfficiencyCurves[CurveVFDE]);
  const EstimateWording wording = ProjectWordingOf(project, SeparatorsOf(*state_));
  outcome.texts = {project.customer.projectName,       project.customer.company, ApplicationTypeOf(project.application),
                   project.powerUnitsKW ? "kW" : "HP", wording.currency,         inputs.motorPower};
  if (!IsFanOrPump(project.application)) {
    happened.opened = OpenedProject::NoWizard;
    return;
  }
  happened.opened = OpenedProject::Estimable;
  const int dutyTotal = std::accumulate(inputs.dutyCycle.begin(), inputs.dutyCycle.end(), 0);
  if (dutyTotal != 100) {
    dialogs.Message(MessageKind::Error, DutyTotalMessage(dutyTotal, wording.separators), MessageButtons::Ok);
    return;
  }
  const fvx::Estimate estimate = EstimateOf(inputs);
  if (estimate.stoppedAt) {
    dialogs.Message(MessageKind::Warning, UnusableCurveMessage(*estimate.stoppedAt, wording.separators),
                    MessageButtons::Ok);
  }
  happened.dutyTotal100 = true;
  happened.figuresComplete = estimate.complete;
  outcome.texts.annualHours = estimate.annualHours;
  outcome.texts.co2Kilograms = wording.weight == CarbonWeight::Kilograms;
  outcome.page = PageOf(estimate, wording, outcome.texts.application);
}

ProjectOutcome ProjectEstimator::Estimate(const std::string& path) const {
  ProjectOutcome outcome;
  outcome.path = path;
  ProjectHappening happened;
  FileToRead opened = OpenToRead(path);
  if (const auto reason = UnreadableReason(opened, system_)) {
    happened.readable = false;
    outcome.messages.push_back("Error: the file could not be read: " + *reason + ".");
    outcome.status = StatusOf(happened);
    return outcome;
  }
  std::vector<std::string> messages;
  try {
    Run(opened, path, messages, happened, outcome);
  } catch (const ProjectRunEnded&) {
    happened.opened = OpenedProject::NotLoaded;
    outcome.page.reset();
  } catch (const std::exception& failure) {
    happened.readable = false;
    messages.push_back(std::string("Error: the project could not be estimated: ") + failure.what() + ".");
    outcome.page.reset();
  }
  happened.programSpoke = !messages.empty();
  outcome.messages = std::move(messages);
  outcome.status = StatusOf(happened);
  // Only a project that loaded is known by its content: it is the one a copy of it would count twice.
  if (!Loaded(outcome.status)) outcome.content = {};
  return outcome;
}

std::vector<std::string> ProjectEstimator::StartupMessages() const {
  std::vector<std::string> messages = startSaid_;
  if (!state_) messages.push_back("Error: the program could not start over these settings.");
  return messages;
}

}  // namespace fvx
