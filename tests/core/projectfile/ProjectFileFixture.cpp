/*
 * Gives each project-file test a registered parameter table and a temporary folder before its body
 * runs, and removes the folder with its files afterwards. The helpers write raw bytes and read
 * back what the fakes recorded.
 */
#include "ProjectFileFixture.h"

#include <fstream>
#include <random>

#include "core/parameters/ParameterRegistration.h"

namespace fvx::test {

ProjectFileFixture::ProjectFileFixture() {
  RegisterParameters(parameters, state, fake.platform);
  folder = std::filesystem::temp_directory_path() / ("ferravix-project-test-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
}

ProjectFileFixture::~ProjectFileFixture() {
  std::error_code ignored;
  // The error_code overload does not throw on a failed removal; an exception leaving a destructor
  // would end the test program.
  std::filesystem::remove_all(folder, ignored);
}

void ProjectFileFixture::WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> ProjectFileFixture::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& message : fake.dialogs.messages) texts.push_back(message.text);
  return texts;
}

std::string ProjectFileFixture::Stored(const std::string& name) const {
  return fake.registry.ReadValue("SOFTWARE\\Brennivaldatronics\\FVX\\SETUP\\PROGRAM", name).value_or("<none>");
}

}  // namespace fvx::test
