#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/StoredSetting.h"
#include "core/state/ProgramSettings.h"
#include "support/FakePlatform.h"

namespace fvx {
namespace {

using Slot = std::pair<std::string, std::string>;

template <typename T>
Slot SlotOf(const SettingValue<T>& declared) {
  return {declared.key, declared.name};
}

// Every declared setting and every curve element and CO2 factor: they share the store.
std::vector<Slot> AllSlots() {
  std::vector<Slot> slots;
  for (const auto* declared : setting::AllBools) slots.push_back(SlotOf(*declared));
  for (const auto* declared : setting::AllIntegers) slots.push_back(SlotOf(*declared));
  for (const auto* declared : setting::AllTexts) slots.push_back(SlotOf(*declared));
  for (int curve = CurveVFDE; curve <= CurveC2E; ++curve) {
    for (int step = 0; step < 10; ++step) slots.emplace_back(EffKey, CurveValueName(curve, step));
  }
  for (const auto& factor : CarbonFactorSettings()) slots.emplace_back(CarbonKey, factor.name);
  return slots;
}

TEST(SettingDeclarations, NoTwoShareAStoredName) {
  std::set<Slot> seen;
  for (const Slot& slot : AllSlots()) {
    EXPECT_TRUE(seen.insert(slot).second) << slot.first << "\\" << slot.second << " is declared twice";
  }
}

// The lists above are what the round trip below walks, and they are kept by hand: every
// declaration of the header must be in the list of its type, an array of them once per element.
TEST(SettingDeclarations, EveryDeclarationIsInTheListOfItsType) {
  std::ifstream in(std::string(FERRAVIX_SOURCE_DIR) + "/src/core/settings/SettingDeclarations.h");
  ASSERT_TRUE(in) << "SettingDeclarations.h not found";
  const std::string header{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const struct {
    const char* type;
    const char* list;
  } kinds[] = {{"Bool", "AllBools"}, {"Int", "AllIntegers"}, {"Text", "AllTexts"}};
  std::size_t declared = 0;
  for (const auto& kind : kinds) {
    std::smatch listMatch;
    ASSERT_TRUE(std::regex_search(header, listMatch, std::regex(std::string(kind.list) + R"(\{([^}]*)\})")))
        << kind.list;
    const std::string list = listMatch[1];
    const std::regex declaration(R"(inline constexpr (?:std::array<)?)" + std::string(kind.type) +
                                 R"(Setting(?:, (\d+)>)? (\w+)\{)");
    for (std::sregex_iterator it(header.begin(), header.end(), declaration), end; it != end; ++it) {
      const std::string name = (*it)[2];
      const std::ptrdiff_t elements = (*it)[1].matched ? std::stoi((*it)[1]) : 1;
      declared += static_cast<std::size_t>(elements);
      const std::regex use("&" + name + R"(\b)");
      EXPECT_EQ(std::distance(std::sregex_iterator(list.begin(), list.end(), use), std::sregex_iterator()), elements)
          << name << " is not in " << kind.list << " (once per element)";
    }
  }
  // Also proves the reading found the declarations at all.
  EXPECT_EQ(declared, setting::AllBools.size() + setting::AllIntegers.size() + setting::AllTexts.size());
}

// A value for each setting that differs from its default and from every other setting's value.
std::string TextFor(std::size_t index) { return "value \xC3\xBC " + std::to_string(index); }
int IntegerFor(std::size_t index, const IntSetting& declared) {
  return declared.defaultValue + 7 + static_cast<int>(index);
}

class SettingDeclarationsStore : public ::testing::Test {
 protected:
  test::MemoryRegistry backend;
  TReg store{backend};
};

TEST_F(SettingDeclarationsStore, AnEmptyStoreReadsEveryDefault) {
  for (const auto* declared : setting::AllBools) {
    EXPECT_EQ(Read(store, *declared), declared->defaultValue) << declared->name;
  }
  for (const auto* declared : setting::AllIntegers) {
    EXPECT_EQ(Read(store, *declared), declared->defaultValue) << declared->name;
  }
  for (const auto* declared : setting::AllTexts) {
    EXPECT_EQ(Read(store, *declared), declared->defaultValue) << declared->name;
  }
}

// All are written before any is read back, so two settings landing on one stored value show.
TEST_F(SettingDeclarationsStore, EverySettingReadsBackWhatWasWritten) {
  store.OpenSection();
  for (const auto* declared : setting::AllBools) Write(store, *declared, !declared->defaultValue);
  for (std::size_t i = 0; i < setting::AllIntegers.size(); ++i) {
    Write(store, *setting::AllIntegers[i], IntegerFor(i, *setting::AllIntegers[i]));
  }
  for (std::size_t i = 0; i < setting::AllTexts.size(); ++i) Write(store, *setting::AllTexts[i], TextFor(i));
  store.EndSection();
  EXPECT_FALSE(store.WritesFailed());

  for (const auto* declared : setting::AllBools) {
    EXPECT_EQ(Read(store, *declared), !declared->defaultValue) << declared->name;
  }
  for (std::size_t i = 0; i < setting::AllIntegers.size(); ++i) {
    EXPECT_EQ(Read(store, *setting::AllIntegers[i]), IntegerFor(i, *setting::AllIntegers[i]))
        << setting::AllIntegers[i]->name;
  }
  for (std::size_t i = 0; i < setting::AllTexts.size(); ++i) {
    EXPECT_EQ(Read(store, *setting::AllTexts[i]), TextFor(i)) << setting::AllTexts[i]->name;
  }
}

// The settings file keeps the form other versions read: below the settings key, values as texts.
TEST_F(SettingDeclarationsStore, ValuesAreStoredAsTextsBelowTheSettingsKey) {
  Write(store, setting::WelcomeMessage, false);
  Write(store, setting::CurrencyMode, 3);
  Write(store, setting::PreparedBy, "Jo");
  const std::string base = std::string(SettingsKey) + "\\";
  EXPECT_EQ(backend.ReadValue(base + "PROGRAM", "L6"), std::optional<std::string>("0"));
  EXPECT_EQ(backend.ReadValue(base + "PROGRAM", "CS"), std::optional<std::string>("3"));
  EXPECT_EQ(backend.ReadValue(base + "USER", "PREP"), std::optional<std::string>("Jo"));
}

TEST_F(SettingDeclarationsStore, ADefaultGivenByTheCallerWinsOverTheDeclaredOne) {
  EXPECT_TRUE(Read(store, setting::PowerUnitsKW, true));
  EXPECT_EQ(Read(store, setting::CurrencyMode, 2), 2);
  EXPECT_EQ(Read(store, setting::CustomTitle1, "Custom"), "Custom");
  backend.keys[std::string(SettingsKey) + "\\PROGRAM"]["CS"] = "two";
  EXPECT_EQ(Read(store, setting::CurrencyMode, 2), 2);
}

}  // namespace
}  // namespace fvx
