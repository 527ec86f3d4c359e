/*
 * Stands in for the reading, writing and settings work behind the main window. Reads, writes and
 * page selections are kept in lists in call order, the settings calls in counters, and three flags
 * fix whether the trial read, the load and the write succeed.
 */
#pragma once
// The main window's peers as tests script them: they record what the project commands asked of
// them and answer as told; a successful write leaves a file behind.
#include <fstream>
#include <string>
#include <vector>

#include "core/shell/TForm1Peers.h"
#include "core/state/ProjectState.h"

namespace fvx::test {

class RecordingPeers : public TForm1Peers {
 public:
  bool ReadProjectFile(const std::string& path, ReadMode mode) override {
    reads.push_back({path, mode});
    // Only a successful load touches the project state; a trial read or a failed load leaves the
    // application code as it was.
    if (mode == ReadMode::Load && readSucceeds) state->FileApplicationCode = fileApplicationCode;
    return mode == ReadMode::Test ? testSucceeds : readSucceeds;
  }
  bool ReadCheckedProjectFile(const std::string& path) override {
    // A refused trial stops here, so it leaves one entry in reads and an accepted one leaves two.
    return ReadProjectFile(path, ReadMode::Test) && ReadProjectFile(path, ReadMode::Load);
  }
  bool WriteProjectFile(const std::string& path) override {
    writes.push_back(path);
    if (writeSucceeds) std::ofstream(path) << "written";
    return writeSucceeds;
  }
  void Load_OPT() override { ++loadOpt; }
  void Load_OPT2() override { ++loadOpt2; }
  void set_default_values() override { ++defaults; }
  std::string ProjectName() const override { return projectName; }
  void SelectFirstFormulaPage(WindowId formulas) override { firstPages.push_back(formulas); }

  struct Read {
    std::string path;
    ReadMode mode;
  };
  // Not owned; it must be set before the first successful load, which writes through it.
  ProjectState* state = nullptr;
  std::vector<Read> reads;
  std::vector<std::string> writes;
  std::vector<WindowId> firstPages;
  bool testSucceeds = true, readSucceeds = true, writeSucceeds = true;
  ApplicationCode fileApplicationCode = ApplicationCode::Fan;
  int loadOpt = 0, loadOpt2 = 0, defaults = 0;
  std::string projectName;
};

}  // namespace fvx::test
