#pragma once
// A program's worth of models for reading and writing project files: the shared state, the
// registered parameter table, the setup model and the wizard's customer page, over fakes, and
// a private folder for the files a test writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/analysis/FanFormCustomerPage.h"
#include "core/parameters/ParameterTable.h"
#include "core/setup/TMULTIP.h"
#include "core/shell/ProjectDocument.h"
#include "core/state/ProjectState.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"

namespace fvx::test {

class ProjectFileFixture : public testing::Test {
 protected:
  ProjectFileFixture();
  ~ProjectFileFixture() override;

  std::string TempFile(const std::string& name) const { return (folder / name).string(); }
  static std::string DataFile(const std::string& name) { return std::string(FERRAVIX_TEST_DATA) + "/" + name; }
  static void WriteBytes(const std::string& path, const std::string& bytes);
  float Value(int number) const { return parameters.Entry(number)->value; }
  std::vector<std::string> MessageTexts() const;
  std::string Stored(const std::string& name) const;

  FakePlatform fake;
  ProjectState state;
  ParameterTable parameters;
  TMULTIP setup{state, parameters, fake.platform};
  FanFormCustomerPage customer;
  ProjectDocument file{state, parameters, customer, setup, fake.platform};
  std::filesystem::path folder;
};

}  // namespace fvx::test
