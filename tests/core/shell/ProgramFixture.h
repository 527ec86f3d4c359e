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

class ProgramFixture : public ::testing::Test {
 protected:
  // Takes every file as a logo, unlike the headless run's NoPicture.
  class AnyPicture : public PictureBox {
   public:
    bool LoadFromFile(const std::string&) override { return true; }
  };

  ProgramFixture() {
    folder = std::filesystem::temp_directory_path() / ("fvx-program-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    models.form1.FormShow();
    models.form1.Timer1Enabled = false;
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
  AnyPicture logo;
  ProgramModels models{fake.platform, logo, {}};
  std::filesystem::path folder;
};

}  // namespace fvx::test
