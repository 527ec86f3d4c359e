#pragma once
// The main window's model with its small dialogs over the fake platform and recording peers, and
// a private folder for project files that exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/shell/RecordingPeers.h"
#include "core/shell/TAPPSEL2.h"
#include "core/shell/TForm1.h"
#include "core/shell/TGuideIt.h"
#include "core/shell/TSaveDialogMsg.h"
#include "core/shell/TWelc.h"
#include "core/state/ProjectState.h"
#include "support/FakePlatform.h"

namespace fvx::test {

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    peers.state = &state;
    folder = std::filesystem::temp_directory_path() /
             ("fvx-shell-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~ShellTest() override { std::filesystem::remove_all(folder); }

  // A project file that exists, named `name` in the private folder.
  std::string ExistingFile(const std::string& name) {
    const std::string path = (folder / name).string();
    std::ofstream(path) << "[FILE INFO]\r\n";
    return path;
  }
  std::string Stored(const std::string& section, const std::string& name) {
    auto value = fake.registry.ReadValue(std::string("SOFTWARE\\Brennivaldatronics\\FVX\\SETUP\\") + section, name);
    return value.value_or("<missing>");
  }
  void Store(const std::string& section, const std::string& name, const std::string& value) {
    fake.registry.WriteValue(std::string("SOFTWARE\\Brennivaldatronics\\FVX\\SETUP\\") + section, name, value);
  }
  // The save prompt answers with `answer` (6, 7 or 2) when it is shown.
  void SavePromptAnswers(int answer) {
    fake.windows.onShow[WindowId::TSaveDialogMsg] = [this, answer] {
      saveDialogMsg.FormShow();
      if (answer == SaveYes) saveDialogMsg.YesButtonClick();
      if (answer == SaveNo) saveDialogMsg.NoButtonClick();
      return ModalResult::None;
    };
  }
  void GuideAnswers(bool accept) {
    fake.windows.onShow[WindowId::TGuideIt] = [this, accept] {
      guideIt.FormShow();
      accept ? guideIt.NextButtonClick() : guideIt.GoBack_buttonClick();
      return guideIt.Result;
    };
  }
  // An open, modified project with a file name.
  void OpenModifiedProject(const std::string& path) {
    state.ProjectActive = true;
    state.ProjectModified = true;
    state.ProjectFileName = path;
  }
  int Count(WindowId window) const {
    return static_cast<int>(std::count(fake.windows.shown.begin(), fake.windows.shown.end(), window));
  }

  FakePlatform fake;
  ProjectState state;
  RecordingPeers peers;
  TWelc welc{state, fake.registry};
  TAPPSEL2 appsel2;
  TGuideIt guideIt;
  TSaveDialogMsg saveDialogMsg{fake.windows, state.ProgramTitle};
  TForm1 form1{state, fake.platform, peers, TForm1Dialogs{welc, appsel2, guideIt, saveDialogMsg}};
  std::filesystem::path folder;
};

}  // namespace fvx::test
