// The families a report font asks for are cut down to the installed ones, and a font whose
// families are all missing keeps them, so that the system's stand-in is found as before.
#include <gtest/gtest.h>

#include "render/InstalledFamilies.h"

namespace fvx {
namespace {

TEST(InstalledFamiliesTest, KeepsTheInstalledFamiliesInTheirOrder) {
  const QString missing = QStringLiteral("No Such Family Anywhere");
  const QString liberation = QStringLiteral("Liberation Sans");
  struct Case {
    const char* name;
    QStringList wanted;
    QStringList kept;
  } cases[] = {
      {"a missing family is dropped", {missing, liberation}, {liberation}},
      {"the case of a name does not matter", {QStringLiteral("liberation sans")}, {QStringLiteral("liberation sans")}},
      {"none installed keeps them all",
       {missing, QStringLiteral("sans-serif")},
       {missing, QStringLiteral("sans-serif")}},
      {"nothing asked for stays nothing", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InstalledFamilies(c.wanted), c.kept);
  }
}

}  // namespace
}  // namespace fvx
