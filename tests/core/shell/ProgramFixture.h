#pragma once
// The whole program's models over the fake platform, started as the main window starts them,
// with a private folder for the project files a test writes and ways to read them back.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/setup/PictureBox.h"
#include "core/shell/ProgramModels.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"

namespace fvx::test {

// Takes every file as a logo, unlike the headless run's NoPicture.
class AnyPicture : public PictureBox {
 public:
  bool LoadFromFile(const std::string&) override { return true; }
};

// One start of the program over `fake`, as the main window starts it; the fake's settings store
// outlives it, as the user's does.
struct StartedProgram {
  explicit StartedProgram(FakePlatform& fake) : models(fake.platform, logo, {}) {
    models.form1.FormShow();
    models.form1.Timer1Enabled = false;
  }
  AnyPicture logo;
  ProgramModels models;
};

// New Project is answered with a fan, and the guide that follows is accepted.
inline void AnswerNewFanProject(FakePlatform& fake, ProgramModels& models) {
  fake.windows.onShow[WindowId::TAPPSEL2] = [&models] {
    models.appsel2.Choice = ApplicationChoice::Fan;
    return ModalResult::Ok;
  };
  fake.windows.onShow[WindowId::TGuideIt] = [&models] {
    models.guideIt.GuideAccepted = true;
    return ModalResult::Ok;
  };
}

class ProgramFixture : public ::testing::Test {
 protected:
  ProgramFixture() {
    folder = std::filesystem::temp_directory_path() / ("fvx-program-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
  }
  ~ProgramFixture() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  static std::string DataFile(const std::string& name) { return std::string(FERRAVIX_TEST_DATA) + "/" + name; }
  std::string TempFile(const std::string& name) const { return (folder / name).string(); }
  // The open project as Save writes it.
  std::string SavedBytes(const std::string& name) {
    const std::string path = TempFile(name);
    EXPECT_TRUE(models.document.WriteProjectFile(path));
    return FileBytes(path);
  }

  // In the open setup window: the user's own source "German grid", 0.380 Kg of CO2 per kWh.
  void ChooseOwnCarbonSource() {
    TMULTIP& s = models.multip;
    s.CFP01.checked = false;
    s.CFP04.checked = true;
    s.W01.checked = false;
    s.W02.checked = true;
    s.CFPDES.text = "German grid";
    s.CFPLBS.text = "0.380";
    s.MULTEXIT(s.CFPLBS);
  }

  FakePlatform fake;
  StartedProgram program{fake};
  ProgramModels& models = program.models;
  std::filesystem::path folder;
};

}  // namespace fvx::test
