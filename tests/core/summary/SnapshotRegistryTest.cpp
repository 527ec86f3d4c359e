/*
 * Checks a registry that answers from a given settings store and keeps its writes to itself. A key
 * may come with either separator, with or without an outer one, and must lead to the same values.
 * The tests switch between keys from call to call, so a value remembered from the key asked before
 * would show up as a wrong answer.
 */
#include <gtest/gtest.h>

#include "core/summary/SnapshotRegistry.h"

namespace fvx {
namespace {

// Two keys with one value each. SETUP has no entry of its own and exists only as the parent of
// EFF, which the KeyExists checks rely on.
const SettingsValues kStore{
    {"SOFTWARE\\Brennivaldatronics\\FVX\\SETUP\\EFF", {{"VFDE100", "97"}}},
    {"SOFTWARE\\Brennivaldatronics\\FVX\\PROGRAM", {{"PS", "0"}}},
};

TEST(SnapshotRegistryTest, ReadsTheStoreInEitherSeparatorForm) {
  const SnapshotRegistry registry(kStore);
  const struct {
    std::string key, name;
    std::optional<std::string> value;
  } cases[] = {
      {"SOFTWARE\\Brennivaldatronics\\FVX\\SETUP\\EFF", "VFDE100", "97"},
      {"\\SOFTWARE\\Brennivaldatronics\\FVX\\SETUP\\EFF\\", "VFDE100", "97"},
      {"SOFTWARE/Brennivaldatronics/FVX/SETUP/EFF", "VFDE100", "97"},
      {"SOFTWARE\\Brennivaldatronics\\FVX\\SETUP\\EFF", "VFDE90", std::nullopt},
      {"SOFTWARE\\Brennivaldatronics\\FVX\\SETUP", "VFDE100", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key + " " + c.name);
    EXPECT_EQ(registry.ReadValue(c.key, c.name), c.value);
  }
  EXPECT_TRUE(registry.KeyExists("SOFTWARE\\Brennivaldatronics\\FVX\\SETUP"));  // holds a key with values
  EXPECT_TRUE(registry.KeyExists("SOFTWARE\\Brennivaldatronics\\FVX\\PROGRAM"));
  // "SET" begins the text of "SETUP" but is no whole part of a path, so a plain prefix match would
  // fail here.
  EXPECT_FALSE(registry.KeyExists("SOFTWARE\\Brennivaldatronics\\FVX\\SET"));
}

// Reads and writes switching between keys, as the start-up's do, each find their own key's values.
TEST(SnapshotRegistryTest, EachKeyGivesItsOwnValuesWhateverKeyCameBefore) {
  SnapshotRegistry registry(kStore);
  const std::string eff = "SOFTWARE\\Brennivaldatronics\\FVX\\SETUP\\EFF";
  const std::string program = "SOFTWARE\\Brennivaldatronics\\FVX\\PROGRAM";
  const std::string missing = "SOFTWARE\\Brennivaldatronics\\FVX\\MISSING";
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(registry.ReadValue(eff, "VFDE100"), "97");
    EXPECT_EQ(registry.ReadValue(program, "VFDE100"), std::nullopt);
    EXPECT_EQ(registry.ReadValue(program, "PS"), "0");
    // The first round finds no such key. That round then writes "2", which the second round must
    // read, so an earlier miss may not be remembered past the write.
    EXPECT_EQ(registry.ReadValue(missing, "PS"), round == 0 ? std::nullopt : std::optional<std::string>("2"));
    EXPECT_EQ(registry.ReadValue(eff, "PS"), std::nullopt);
    EXPECT_TRUE(registry.CreateKey(missing));
    EXPECT_TRUE(registry.WriteValue(missing, "PS", "2"));
    EXPECT_TRUE(registry.KeyExists(missing));
  }
}

// A value written under one form of a key is read under every form, after any other key.
TEST(SnapshotRegistryTest, AWriteIsReadUnderEveryFormOfItsKey) {
  SnapshotRegistry registry(kStore);
  const std::string forms[] = {"SOFTWARE\\Brennivaldatronics\\FVX\\NEW", "SOFTWARE/Brennivaldatronics/FVX/NEW",
                               "\\SOFTWARE\\Brennivaldatronics\\FVX\\NEW\\"};
  // Each form is read once before the write, so that a remembered miss under one of them would be
  // caught below.
  for (const std::string& read : forms) EXPECT_EQ(registry.ReadValue(read, "A"), std::nullopt) << read;
  // No CreateKey comes first: writing to a key the store lacks is enough for its value to be read.
  EXPECT_TRUE(registry.WriteValue(forms[1], "A", "1"));
  for (const std::string& read : forms) {
    EXPECT_EQ(registry.ReadValue("SOFTWARE\\Brennivaldatronics\\FVX\\PROGRAM", "PS"), "0");
    EXPECT_EQ(registry.ReadValue(read, "A"), "1") << read;
  }
  EXPECT_TRUE(registry.WriteValue(forms[2], "A", "2"));
  EXPECT_EQ(registry.ReadValue(forms[0], "A"), "2");
}

// Each project's run sees its own writes and nobody else's; the store itself never changes.
TEST(SnapshotRegistryTest, WritesStayInTheRunThatMadeThem) {
  // Both registries are built on this copy, and comparing it with kStore below shows whether a
  // write reached it.
  const SettingsValues store = kStore;
  SnapshotRegistry first(store), second(store);
  EXPECT_TRUE(first.WriteValue("SOFTWARE\\Brennivaldatronics\\FVX\\PROGRAM", "PS", "1"));
  EXPECT_TRUE(first.WriteValue("SOFTWARE\\Brennivaldatronics\\FVX\\FHIS", "H1", "/plant/fan.BFV"));
  EXPECT_TRUE(first.CreateKey("SOFTWARE\\Brennivaldatronics\\FVX\\NEW"));
  EXPECT_TRUE(first.Flush());
  EXPECT_EQ(first.ReadValue("SOFTWARE\\Brennivaldatronics\\FVX\\PROGRAM", "PS"), "1");
  EXPECT_TRUE(first.KeyExists("SOFTWARE\\Brennivaldatronics\\FVX\\NEW"));
  EXPECT_EQ(second.ReadValue("SOFTWARE\\Brennivaldatronics\\FVX\\PROGRAM", "PS"), "0");
  EXPECT_FALSE(second.KeyExists("SOFTWARE\\Brennivaldatronics\\FVX\\FHIS"));
  EXPECT_EQ(store, kStore);
  // Written back as the store holds it, after another value: the store's value again.
  EXPECT_TRUE(first.WriteValue("SOFTWARE\\Brennivaldatronics\\FVX\\PROGRAM", "PS", "0"));
  EXPECT_EQ(first.ReadValue("SOFTWARE\\Brennivaldatronics\\FVX\\PROGRAM", "PS"), "0");
  // The second registry has written nothing until here. Writing just what the store holds must
  // succeed too.
  EXPECT_TRUE(second.WriteValue("SOFTWARE\\Brennivaldatronics\\FVX\\PROGRAM", "PS", "0"));
  EXPECT_EQ(second.ReadValue("SOFTWARE\\Brennivaldatronics\\FVX\\PROGRAM", "PS"), "0");
}

}  // namespace
}  // namespace fvx
