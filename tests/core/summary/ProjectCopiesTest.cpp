#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/summary/ProjectCopies.h"

namespace fvx {
namespace {

namespace fs = std::filesystem;

class ProjectCopiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ferravix-copies-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string File(const std::string& name, const std::string& bytes) const {
    const fs::path path = root_ / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  fs::path root_;
};

// Each project in the order met: the first of a content counts, every later one names it.
TEST_F(ProjectCopiesTest, ALaterFileWithTheSameBytesIsACopyOfTheFirst) {
  const std::string project = "[APPLICATION]\r\nFAN\r\n[A1-1]\r\n12\r\n";
  const std::string a = File("hall 1/fan.BFV", project);
  const std::string b = File("hall 2/fan.BFV", project);
  const std::string c = File("hall 2/fan 2.BFV", project + " ");
  const std::string d = File("hall 2/same length.BFV", std::string(project.size(), 'x'));
  const std::string e = File("hall 3/fan.BFV", project);
  const std::string missing = (root_ / "gone.BFV").string();
  const struct {
    std::string path;
    std::optional<std::string> sameAs;
  } met[] = {{a, std::nullopt}, {b, a}, {c, std::nullopt},       {d, std::nullopt},
             {a, std::nullopt}, {e, a}, {missing, std::nullopt}, {missing, std::nullopt}};
  ProjectCopies copies;
  for (const auto& m : met) {
    SCOPED_TRACE(m.path);
    EXPECT_EQ(copies.EarlierSame(m.path, FingerprintOf(m.path)), m.sameAs);
  }
}

// Equal fingerprints alone never make a copy: the bytes are compared.
TEST_F(ProjectCopiesTest, EqualFingerprintsOfDifferentFilesAreNoCopy) {
  const std::string a = File("a.BFV", "[APPLICATION]\r\nFAN\r\n");
  const std::string b = File("b.BFV", "[APPLICATION]\r\nPUMP\r\n");
  ProjectCopies copies;
  const FileFingerprint shared{true, 1, 42};
  EXPECT_EQ(copies.EarlierSame(a, shared), std::nullopt);
  EXPECT_EQ(copies.EarlierSame(b, shared), std::nullopt);
  EXPECT_FALSE(FingerprintOf((root_ / "gone.BFV").string()).read);
}

}  // namespace
}  // namespace fvx
