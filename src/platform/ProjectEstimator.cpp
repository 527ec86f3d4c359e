#include "platform/ProjectEstimator.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "core/platform/System.h"
#include "core/projectfile/FileToRead.h"
#include "core/summary/WorkerSystem.h"
#include "platform/HeadlessDialogs.h"
#include "platform/HeadlessProgram.h"
#include "platform/StartedProgram.h"

namespace fvx {
namespace {

namespace fs = std::filesystem;

// Why the file cannot be read, before the reader opens it: a device or a pipe would never end
// or never start, and the reader's own message about an unopenable file names no file.
std::optional<std::string> UnreadableReason(const std::string& path, const System& system) {
  const FileToRead opened = OpenToRead(path);
  if (opened.typeError) return opened.typeError.message();
  if (opened.type == fs::file_type::directory) return "it is a folder";
  if (opened.type != fs::file_type::regular) return "it is not a regular file (a device, a pipe or a socket)";
  if (!opened.file) return system.ErrorText(opened.openError);
  return std::nullopt;
}

void Run(HeadlessProgram& program, const std::string& path, ProjectHappening& happened, ProjectOutcome& outcome) {
  ProgramModels& models = program.models();
  happened.opened = OpenForEstimate(models, path);
  if (happened.opened == OpenedProject::NotLoaded) return;
  outcome.texts = TextsOf(models);
  if (happened.opened != OpenedProject::Estimable) return;
  outcome.page = EstimateOpenedProject(models);
  happened.dutyTotal100 = outcome.page.has_value();
  happened.figuresComplete = outcome.page && outcome.page->complete;
  if (outcome.page) outcome.texts = TextsOf(models);  // the motor power as the estimate read it
}

}  // namespace

ProjectEstimator::ProjectEstimator(const SettingsValues& store, System& system)
    : system_(system), started_(std::make_unique<const StartedProgram>(store, system)) {}

ProjectEstimator::~ProjectEstimator() = default;

ProjectOutcome ProjectEstimator::Estimate(const std::string& path) const {
  ProjectOutcome outcome;
  outcome.path = path;
  ProjectHappening happened;
  if (const auto reason = UnreadableReason(path, system_)) {
    happened.readable = false;
    outcome.messages.push_back("Error: the file could not be read: " + *reason + ".");
    outcome.status = StatusOf(happened);
    return outcome;
  }
  std::vector<std::string> messages;
  try {
    HeadlessDialogs dialogs(messages);
    const HeadlessProgram& started = started_->Program(messages);
    messages.clear();  // the start-up says the same for every project; the summary says it once
    SnapshotRegistry registry(started_->Written());
    HeadlessProgram program(started, dialogs, registry, system_);
    Run(program, path, happened, outcome);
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
  return outcome;
}

std::vector<std::string> ProjectEstimator::StartupMessages() const {
  std::vector<std::string> messages;
  try {
    started_->Program(messages);
  } catch (const ProjectRunEnded&) {
    messages.push_back("Error: the program could not start over these settings.");
  }
  return messages;
}

}  // namespace fvx
