/*
 * Runs InitializeProjectState against a fake system and checks which separators and folders end up
 * in the ProjectState. Each case fills the FakeSystem before the call, then reads the state
 * afterwards. Both objects are built anew per case, so no row depends on an earlier one.
 */
#include "core/state/InitializeProjectState.h"

#include <gtest/gtest.h>

#include "core/state/ProjectState.h"
#include "support/FakePlatform.h"

namespace fvx {
namespace {

TEST(InitializeProjectState, TakesTheSeparatorsWithTheFallback) {
  const struct {
    const char* name;
    char decimal, thousand;
    // The separators are taken as a pair: ',' with '\0', or ',' twice, ends as '.' and ',', so the
    // system's decimal comma is not kept alone.
    char expectedDecimal, expectedThousand;
  } cases[] = {
      {"English", '.', ',', '.', ','},       {"German", ',', '.', ',', '.'},
      {"Swiss", '.', '\'', '.', '\''},       {"French with a blank", ',', ' ', ',', ' '},
      {"both the same", ',', ',', '.', ','}, {"no thousands separator", ',', '\0', '.', ','},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::FakeSystem system;
    system.decimal = c.decimal;
    system.thousand = c.thousand;
    ProjectState state;
    InitializeProjectState(state, system);
    EXPECT_EQ(state.DecimalChar, c.expectedDecimal);
    EXPECT_EQ(state.ThousandChar, c.expectedThousand);
  }
}

TEST(InitializeProjectState, ASeparatorTheSystemCannotGiveKeepsThePreviousOnes) {
  test::FakeSystem system;
  system.decimal = '\0';
  system.thousand = '.';
  ProjectState state;
  // Seeded with the reverse of '.' and ',', so a reset to that pair would fail here.
  state.DecimalChar = ',';
  state.ThousandChar = '.';
  InitializeProjectState(state, system);
  EXPECT_EQ(state.DecimalChar, ',');
  EXPECT_EQ(state.ThousandChar, '.');
}

TEST(InitializeProjectState, FoldersLoseTheirTrailingSlash) {
  const struct {
    const char* executable;
    const char* temp;
    // The root keeps its slash, so /ferravix gives /, while a bare name gives an empty folder.
    const char* exeDir;
    const char* tempDir;
  } cases[] = {
      {"/opt/ferravix/bin/ferravix", "/run/user/1000/ferravix/", "/opt/ferravix/bin", "/run/user/1000/ferravix"},
      {"/ferravix", "/tmp/ferravix-0", "/", "/tmp/ferravix-0"},
      {"ferravix", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.executable);
    test::FakeSystem system;
    system.executablePath = c.executable;
    system.tempPath = c.temp;
    ProjectState state;
    InitializeProjectState(state, system);
    EXPECT_EQ(state.ExeDir, c.exeDir);
    EXPECT_EQ(state.TempDir, c.tempDir);
  }
}

}  // namespace
}  // namespace fvx
