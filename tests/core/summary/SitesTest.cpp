/*
 * Checks how SiteOf picks a site: the first folder below a given root names it, however deep the
 * file lies. The site is empty when the file sits directly in the root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/summary/Sites.h"

namespace fvx {
namespace {

TEST(SitesTest, AFolderDirectlyUnderAPathGivenIsASite) {
  const std::vector<std::string> roots = {"/plants/north/", "/plants/south", "/"};
  const struct {
    const char* path;
    const char* site;
  } cases[] = {
      {"/plants/north/hall 1/fan.BFV", "hall 1"},
      {"/plants/north/hall 1/deep/er/fan.BFV", "hall 1"},
      {"/plants/north/fan.BFV", ""},             // directly in the folder given
      {"/plants/southern/x/fan.BFV", "plants"},  // not under /plants/south: under / it is "plants"
      {"/plants/south/boilers/p.BFV", "boilers"},
      {"/top.BFV", ""},
  };
  // "/" holds the north files too, yet they expect "hall 1" and not "plants".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(SiteOf(c.path, roots), c.site);
  }
  // Relative roots work alike. A root that is the file itself, or no root at all, leaves the site
  // empty.
  EXPECT_EQ(SiteOf("plant/hall 2/fan.BFV", {"plant"}), "hall 2");
  EXPECT_EQ(SiteOf("plant/hall 2/fan.BFV", {"plant/hall 2/fan.BFV"}), "");
  EXPECT_EQ(SiteOf("plant/hall 2/fan.BFV", {}), "");
}

}  // namespace
}  // namespace fvx
