/*
 * Checks how settings are read from and written to a store in which values are kept as texts. The
 * tests run TReg over an in-memory store and also look into its keys directly, so they see both
 * what a caller gets and what was stored. The store key is formed from Path and the section at the
 * time of the call. Missing or unusable values give the caller's default, and failed writes raise
 * nothing but can be asked for through WritesFailed, which starts afresh with OpenSection.
 */
#include "core/settings/TReg.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/FakePlatform.h"

namespace fvx {
namespace {

const std::string kEff = std::string(SettingsKey) + "\\EFF";

struct TRegTest : ::testing::Test {
  test::MemoryRegistry store;
  TReg reg{store};
  // Goes past TReg, so texts that WriteInteger would not produce can be stored as well.
  void Store(const std::string& text) { store.keys[kEff]["V"] = text; }
};

TEST_F(TRegTest, ReadIntegerConvertsTheWholeText) {
  // An expected -5 means the default was returned, as no text here stands for that number. Leading
  // blanks are accepted, but a trailing blank or a tab spoils the whole text. Both $ and 0x mark
  // hexadecimal, also after a sign. Hexadecimal may fill all 32 bits, so $FFFFFFFF is -1, while
  // decimal 2147483648 is one past the largest int and gives the default.
  const struct {
    const char* stored;
    int expected;
  } cases[] = {
      {"12", 12},
      {" 12", 12},
      {"12 ", -5},
      {"$10", 16},
      {"0x1F", 31},
      {"0X1f", 31},
      {"-$10", -16},
      {"+7", 7},
      {"-7", -7},
      {"", -5},
      {"-", -5},
      {"$", -5},
      {"abc", -5},
      {"1.5", -5},
      {"1e3", -5},
      {"--1", -5},
      {"+-1", -5},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", -5},
      {"$FFFFFFFF", -1},
      {"$100000000", -5},
      {"\t12", -5},
      {"0", 0},
      {"007", 7},
      {"$ 1", -5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
    Store(c.stored);
    EXPECT_EQ(reg.ReadInteger("EFF", "V", -5), c.expected);
    EXPECT_EQ(store.keys[kEff]["V"], c.stored) << "a read never repairs";
  }
}

TEST_F(TRegTest, ReadBoolIsTrueAboveZeroAndDefaultsWhenNotANumber) {
  // For texts that are numbers the fallback is the opposite of the expected result, so a wrongly
  // used default shows. Texts that are not numbers appear with both fallbacks, and the result must
  // follow.
  const struct {
    const char* stored;
    bool fallback;
    bool expected;
  } cases[] = {
      {"2", false, true}, {"1", false, true},  {"0", true, false},    {"-1", true, false}, {"", true, true},
      {"", false, false}, {"yes", true, true}, {"yes", false, false}, {"$1", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
    Store(c.stored);
    EXPECT_EQ(reg.ReadBool("EFF", "V", c.fallback), c.expected);
  }
}

TEST_F(TRegTest, MissingKeysAndValuesGiveTheDefaultAndCreateNothing) {
  EXPECT_EQ(reg.ReadString("EFF", "VFDE100", "0.97"), "0.97");
  EXPECT_EQ(reg.ReadInteger("PROGRAM", "CS", 1), 1);
  EXPECT_TRUE(reg.ReadBool("PROGRAM", "L1", true));
  EXPECT_TRUE(store.keys.empty());
  // Indexing creates the key without values, which covers a key that exists but lacks the value
  // asked for.
  store.keys[kEff];
  EXPECT_EQ(reg.ReadString("EFF", "VFDE100", "0.97"), "0.97");
}

TEST_F(TRegTest, WritesStoreTextsThatEveryReadTakesBack) {
  reg.WriteBool("PROGRAM", "L1", true);
  reg.WriteBool("PROGRAM", "L2", false);
  reg.WriteInteger("PROGRAM", "CS", -12);
  // A section may contain a backslash and then names a deeper key; the line break in the text must
  // survive.
  reg.WriteString("USER\\DEEP", "PREP", "J. Doe\r\n");
  const std::string program = std::string(SettingsKey) + "\\PROGRAM";
  EXPECT_EQ(store.keys[program]["L1"], "1");
  EXPECT_EQ(store.keys[program]["L2"], "0");
  EXPECT_EQ(store.keys[program]["CS"], "-12");
  EXPECT_EQ(store.keys[std::string(SettingsKey) + "\\USER\\DEEP"]["PREP"], "J. Doe\r\n");
  // Values carry no type in the store, so what was written as a bool can be read as a text or an
  // integer.
  EXPECT_EQ(reg.ReadString("PROGRAM", "L1", "x"), "1");
  EXPECT_EQ(reg.ReadInteger("PROGRAM", "L2", 7), 0);
  EXPECT_EQ(reg.ReadInteger("PROGRAM", "CS", 0), -12);
}

TEST_F(TRegTest, TrailingBackslashOfThePathNamesTheSameKey) {
  // The closing backslash must not be doubled when the section is appended, or the two objects
  // would use different keys.
  TReg trailing(store, std::string(SettingsKey) + "\\");
  trailing.WriteString("EFF", "DE90", "0.768");
  EXPECT_EQ(reg.ReadString("EFF", "DE90", ""), "0.768");
  EXPECT_EQ(store.keys.count(kEff), 1u);
}

TEST_F(TRegTest, EachCallNamesItsOwnKeyAfterTheKeyOrThePathChanged) {
  reg.WriteString("EFF", "A", "1");
  reg.WriteString("PROGRAM", "A", "2");
  reg.WriteString("EFF", "B", "3");
  // Path can be changed between calls and the next write must follow it. With path and section
  // both empty the key is the empty text, without a backslash.
  reg.Path = "OTHER";
  reg.WriteString("EFF", "A", "4");
  reg.Path = "";
  reg.WriteString("", "A", "5");
  EXPECT_EQ(store.keys[kEff]["A"], "1");
  EXPECT_EQ(store.keys[std::string(SettingsKey) + "\\PROGRAM"]["A"], "2");
  EXPECT_EQ(store.keys[kEff]["B"], "3");
  EXPECT_EQ(store.keys["OTHER\\EFF"]["A"], "4");
  EXPECT_EQ(store.keys[""]["A"], "5");
  reg.Path = SettingsKey;
  EXPECT_EQ(reg.ReadString("EFF", "A", ""), "1");
}

TEST_F(TRegTest, OpenSectionOnlyLooksForTheKey) {
  // OpenSection takes its key from this member and reports whether it exists. It does not create
  // the key; the write below does.
  reg.Section = "EFF";
  EXPECT_FALSE(reg.OpenSection());
  EXPECT_TRUE(store.keys.empty());
  reg.WriteString("EFF", "DE90", "0.768");
  EXPECT_TRUE(reg.OpenSection());
  reg.EndSection();
}

TEST_F(TRegTest, FailedWritesAreDroppedSilentlyButCanBeAskedFor) {
  reg.OpenSection();
  reg.WriteString("EFF", "DE90", "0.768");
  reg.EndSection();
  EXPECT_FALSE(reg.WritesFailed());
  store.failWrites = true;
  reg.OpenSection();
  reg.WriteString("EFF", "DE91", "0.768");
  reg.WriteInteger("EFF", "CS", 1);
  reg.EndSection();
  // Uses count because indexing would create the very entry whose absence is checked.
  EXPECT_EQ(store.keys[kEff].count("DE91"), 0u);
  EXPECT_TRUE(reg.WritesFailed());
  // Cured before the next OpenSection, so the cleared flag belongs to the new bracket and not to a
  // further failure.
  store.failWrites = false;
  reg.OpenSection();
  EXPECT_FALSE(reg.WritesFailed()) << "each bracket starts afresh";
}

// A store whose every call fails the hard way, as a broken settings file might.
class ThrowingRegistry : public test::MemoryRegistry {
 public:
  bool KeyExists(const std::string&) const override { throw std::runtime_error("broken"); }
  bool CreateKey(const std::string&) override { throw std::runtime_error("broken"); }
  std::optional<std::string> ReadValue(const std::string&, const std::string&) const override {
    throw std::runtime_error("broken");
  }
  bool Flush() override { throw std::runtime_error("broken"); }
};

TEST(TRegFailures, AStoreThatThrowsGivesDefaultsAndDropsWrites) {
  ThrowingRegistry store;
  TReg reg(store);
  // A key that cannot be looked up counts as not found, and the exception does not reach the
  // caller.
  EXPECT_FALSE(reg.OpenSection());
  EXPECT_EQ(reg.ReadString("EFF", "V", "d"), "d");
  EXPECT_EQ(reg.ReadInteger("EFF", "V", 3), 3);
  EXPECT_TRUE(reg.ReadBool("EFF", "V", true));
  EXPECT_NO_THROW(reg.WriteString("EFF", "V", "x"));
  EXPECT_NO_THROW(reg.EndSection());
  // The sole trace of the dropped write, since neither WriteString nor EndSection lets the
  // exception out.
  EXPECT_TRUE(reg.WritesFailed());
}

}  // namespace
}  // namespace fvx
