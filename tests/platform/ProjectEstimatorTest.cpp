#include "platform/ProjectEstimator.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "TestProjects.h"
#include "core/shell/EstimatePage.h"
#include "core/shell/ProgramModels.h"
#include "core/summary/WorkerSystem.h"
#include "platform/ContentFingerprint.h"
#include "platform/HeadlessDialogs.h"
#include "platform/HeadlessProgram.h"
#include "platform/QtSystem.h"
#include "platform/SettingsSnapshot.h"

namespace fvx {
namespace {

std::string Data(const char* name) { return std::string(FERRAVIX_TEST_DATA) + "/" + name; }

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string Written(const QTemporaryDir& folder, const char* name, const std::string& bytes) {
  const std::string path = folder.filePath(QString::fromUtf8(name)).toStdString();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// The whole program over the settings, started, then saying only what a project makes it say.
struct WholeProgram {
  WholeProgram(const SettingsSnapshot& snapshot, System& system)
      : registry(snapshot.values), program(dialogs, registry, system) {
    program.Start();
    messages.clear();
  }
  // Opens and estimates the project as `--estimate` does; the page, when it was estimated.
  std::optional<EstimatePage> Estimate(const std::string& path) {
    opened = OpenForEstimate(program.models(), path);
    if (opened != OpenedProject::Estimable) return std::nullopt;
    return EstimateOpenedProject(program.models());
  }

  std::vector<std::string> messages;
  HeadlessDialogs dialogs{messages};
  SnapshotRegistry registry;
  HeadlessProgram program;
  OpenedProject opened = OpenedProject::NotLoaded;
};

std::string Hex(const FileFingerprint& fingerprint) {
  const auto* bytes = reinterpret_cast<const char*>(fingerprint.digest.data());
  return QByteArray(bytes, static_cast<qsizetype>(fingerprint.digest.size())).toHex().toStdString();
}

// Ends the run at the start-up's first question, as a fatal box of the start-up would.
class EndingSystem : public WorkerSystem {
 public:
  using WorkerSystem::WorkerSystem;
  char DecimalSeparator() const override { throw ProjectRunEnded(); }
};

// The summary starts the program once; a start-up that ends the run leaves each project as its
// own ended start-up did: not estimated, with nothing said, and an unreadable file unreadable.
TEST(ProjectEstimatorTest, AStartUpThatEndsTheRunLeavesEveryProjectUnestimated) {
  QtSystem qtSystem;
  EndingSystem system(qtSystem);
  const SettingsValues store;
  const ProjectEstimator estimator(store, system);
  EXPECT_EQ(estimator.StartupMessages(),
            std::vector<std::string>{"Error: the program could not start over these settings."});
  const struct {
    std::string path;
    SummaryStatus status;
  } cases[] = {
      {Data("estimate_worked_example.BFV"), SummaryStatus::NotProjectFile},
      {Data("estimate_fan_messy.BFV"), SummaryStatus::NotProjectFile},
      {Data("missing.BFV"), SummaryStatus::Unreadable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const ProjectOutcome outcome = estimator.Estimate(c.path);
    EXPECT_EQ(StatusText(outcome.status), StatusText(c.status));
    EXPECT_FALSE(outcome.page.has_value());
    if (c.status != SummaryStatus::Unreadable) {
      EXPECT_EQ(outcome.messages, std::vector<std::string>{});
    }
  }
}

// A summary reads each file into a project and estimates it without a window model: it gives
// what `--estimate` gives for that file alone on the whole program, boxes and figures alike,
// over the project's own settings and over stores empty, damaged and of other units, money and
// curves.
TEST(ProjectEstimatorTest, EachProjectIsWhatTheWholeProgramGivesForIt) {
  QtSystem qtSystem;
  WorkerSystem system(qtSystem);
  const std::vector<SettingsSnapshot> stores{
      {},
      ReadSettingsSnapshot(QString::fromStdString(Data("settings_stores/damaged_values.conf"))),
      ReadSettingsSnapshot(QString::fromStdString(Data("settings_stores/other_units.conf")))};
  int estimated = 0;
  for (const std::string& project : test::AllProjects()) {
    std::vector<SettingsSnapshot> settings = stores;
    settings.push_back(test::SettingsBeside(project));
    for (std::size_t store = 0; store < settings.size(); ++store) {
      SCOPED_TRACE(project + " over store " + std::to_string(store));
      const SettingsSnapshot& snapshot = settings[store];
      const ProjectEstimator estimator(snapshot.values, system);
      const ProjectOutcome outcome = estimator.Estimate(project);

      WholeProgram whole(snapshot, system);
      const std::optional<EstimatePage> page = whole.Estimate(project);
      EXPECT_EQ(estimator.StartupMessages(), std::vector<std::string>{});
      EXPECT_EQ(outcome.messages, whole.messages);
      EXPECT_EQ(test::PageText(outcome.page), test::PageText(page));
      if (whole.opened == OpenedProject::NotLoaded) continue;
      const ProjectTexts texts = TextsOf(whole.program.models());
      EXPECT_EQ(outcome.texts.projectName, texts.projectName);
      EXPECT_EQ(outcome.texts.company, texts.company);
      EXPECT_EQ(outcome.texts.application, texts.application);
      EXPECT_EQ(outcome.texts.powerUnit, texts.powerUnit);
      EXPECT_EQ(outcome.texts.currency, texts.currency);
      if (!page || !page->complete) continue;
      EXPECT_EQ(outcome.texts.motorPower, texts.motorPower);
      EXPECT_EQ(outcome.texts.annualHours, texts.annualHours);
      ++estimated;
    }
  }
  EXPECT_GE(estimated, 80);
}

// The SHA-256 of the bytes added, however they were cut into pieces.
TEST(ProjectEstimatorTest, AFingerprintIsTheDigestOfTheBytesAdded) {
  ContentFingerprint whole;
  whole.Add("abc");
  const FileFingerprint abc = whole.Result();
  EXPECT_TRUE(abc.read);
  EXPECT_EQ(Hex(abc), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  ContentFingerprint pieces;
  for (const char* piece : {"a", "", "bc"}) pieces.Add(piece);
  EXPECT_EQ(pieces.Result(), abc);
  ContentFingerprint other;
  other.Add("abd");
  EXPECT_NE(other.Result(), abc);
}

// A project that loaded is known by the digest of the bytes its one read read, also when a large
// file took several reads; a copy has its original's, a byte changed or added makes another file,
// and a file that did not load is known by nothing.
TEST(ProjectEstimatorTest, AProjectIsKnownByTheDigestOfTheBytesItsReadRead) {
  QtSystem qtSystem;
  WorkerSystem system(qtSystem);
  const ProjectEstimator estimator(SettingsValues{}, system);
  QTemporaryDir folder;
  const std::string bytes = Bytes(Data("estimate_worked_example.BFV"));
  std::string changed = bytes;
  changed.replace(changed.find("Jane Doe"), 8, "Jane Dof");
  // The info lines after the customer texts and the titles are read and kept by no one.
  std::string large = bytes;
  for (int i = 0; i < 4000; ++i) large += "A line of notes that no one reads again.\r\n";
  const auto digestOf = [](const std::string& content) {
    ContentFingerprint fingerprint;
    fingerprint.Add(content);
    return fingerprint.Result();
  };
  const struct {
    std::string path;
    std::optional<std::string> content;  // the bytes it is known by
  } cases[] = {
      {Written(folder, "original.BFV", bytes), bytes},
      {Written(folder, "copy.BFV", bytes), bytes},
      {Written(folder, "changed.BFV", changed), changed},
      {Written(folder, "longer.BFV", bytes + "\r\n"), bytes + "\r\n"},
      {Written(folder, "large.BFV", large), large},
      {Data("estimate_missing_application.BFV"), std::nullopt},
      {Data("missing.BFV"), std::nullopt},
  };
  ASSERT_GT(large.size(), 2u * 64 * 1024);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const ProjectOutcome outcome = estimator.Estimate(c.path);
    if (!c.content) {
      EXPECT_FALSE(outcome.content.read);
      continue;
    }
    EXPECT_EQ(StatusText(outcome.status), StatusText(SummaryStatus::Ok));
    EXPECT_EQ(Hex(outcome.content), Hex(digestOf(*c.content)));
  }
  EXPECT_NE(digestOf(bytes), digestOf(changed));
  EXPECT_NE(digestOf(bytes), digestOf(bytes + "\r\n"));
}

// A project saved as UTF-16 is named as such and nothing of it is read, in a summary as by the
// whole program.
TEST(ProjectEstimatorTest, AProjectInUtf16IsNamedAsSuch) {
  QtSystem qtSystem;
  WorkerSystem system(qtSystem);
  const SettingsSnapshot snapshot;
  const ProjectEstimator estimator(snapshot.values, system);
  QTemporaryDir folder;
  const std::string text = Bytes(Data("estimate_worked_example.BFV"));  // ASCII
  std::string littleEndian, bigEndian;
  for (const char c : text) {
    littleEndian += {c, '\0'};
    bigEndian += {'\0', c};
  }
  for (const std::string& path : {Written(folder, "marked.BFV", "\xFF\xFE" + littleEndian),
                                  Written(folder, "little.BFV", littleEndian), Written(folder, "big.BFV", bigEndian)}) {
    SCOPED_TRACE(path);
    const ProjectOutcome outcome = estimator.Estimate(path);
    EXPECT_EQ(StatusText(outcome.status), StatusText(SummaryStatus::NotProjectFile));
    EXPECT_EQ(outcome.messages, std::vector<std::string>{
                                    "Error: " + path + " is not a project file: it is UTF-16 text. Nothing was read."});
    WholeProgram whole(snapshot, system);
    whole.Estimate(path);
    EXPECT_EQ(outcome.messages, whole.messages);
  }
}

}  // namespace
}  // namespace fvx
