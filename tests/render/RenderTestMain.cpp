// Render and platform tests paint through QtGui, which needs an application object; listing the
// tests (CMake's discovery at build time) must not, since no platform plugin is chosen then.
#include <gtest/gtest.h>
#include <QGuiApplication>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
