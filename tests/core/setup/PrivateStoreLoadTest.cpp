#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "SetupFixture.h"
#include "core/settings/StoredSettings.h"

namespace fvx {
namespace {

using test::SetupFixture;
using PrivateStoreLoadTest = SetupFixture;

struct Case {
  const char* name;
  std::map<std::string, std::string> planted;  // "KEY/NAME" -> text, before the start-up
  std::function<void(TMULTIP&)> afterStart;
};

// Trusting a store that only this run writes skips the load's reading of the curves and factors,
// never a repair that reading would have made: the store ends as it does without the trust.
TEST_F(PrivateStoreLoadTest, TheLoadAfterAProjectLeavesTheStoreAsWithoutTrust) {
  const std::string factor = CarbonFactorSettings()[1].name;
  const Case cases[] = {
      {"a sound store", {}, [](TMULTIP&) {}},
      {"damaged values, repaired at start-up", {{"EFF/DE50", "abc"}, {"CARBONFP/" + factor, "x"}}, [](TMULTIP&) {}},
      {"a setup confirmed with a value above its limit",
       {},
       [](TMULTIP& window) {
         window.DE50.text = "1.5";
         window.Save_Opt();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, std::map<std::string, std::string>> ends[2];
    for (const bool trusted : {false, true}) {
      fake.registry.keys.clear();
      for (const auto& [path, text] : c.planted) {
        const std::size_t slash = path.find('/');
        Plant(path.substr(0, slash), path.substr(slash + 1), text);
      }
      Restart();
      window->StorePrivate = trusted;
      c.afterStart(*window);
      window->Load_OPT();
      ends[trusted] = fake.registry.keys;
    }
    EXPECT_EQ(ends[true], ends[false]);
    EXPECT_NE(Stored("EFF", "DE50"), "1.5") << "the value above its limit is repaired";
  }
}

}  // namespace
}  // namespace fvx
