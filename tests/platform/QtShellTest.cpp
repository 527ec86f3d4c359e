/*
 * Checks that programs are found by bare name or full path, and that a started one gets its
 * arguments unsplit.
 */
#include "platform/QtShell.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <QThread>

#include <filesystem>

namespace fvx {
namespace {

TEST(QtShell, FindsProgramsOnThePath) {
  QtShell shell;
  EXPECT_TRUE(shell.ProgramExists("sh"));
  EXPECT_TRUE(shell.ProgramExists("/bin/sh"));
  EXPECT_FALSE(shell.ProgramExists("ferravix-no-such-program"));
  EXPECT_FALSE(shell.ProgramExists(""));
  EXPECT_FALSE(shell.StartProgram("ferravix-no-such-program", {}));
}

// An argument with shell syntax in it reaches the program as one argument.
TEST(QtShell, PassesArgumentsWithoutAShell) {
  QTemporaryDir folder;
  const std::string root = folder.path().toStdString();
  const std::string odd = root + "/a;b $(c) 'd' \"e\" *";
  ASSERT_TRUE(QtShell().StartProgram("touch", {odd}));
  // The program may still be running when StartProgram returns, so the file is awaited for up to
  // 200 times 25 ms, five seconds.
  for (int wait = 0; wait < 200 && !std::filesystem::exists(odd); ++wait) QThread::msleep(25);
  EXPECT_TRUE(std::filesystem::exists(odd));
  EXPECT_FALSE(std::filesystem::exists(root + "/a"));
}

}  // namespace
}  // namespace fvx
