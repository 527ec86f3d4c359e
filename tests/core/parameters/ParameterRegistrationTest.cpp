/*
 * Covers how parameter definitions enter the table: RegisterParameter checks one definition and
 * stores it under its number, and RegisterParameters does so for the built-in rows. The tests
 * confirm the built-in values, then break a valid definition one rule at a time and compare the
 * message shown before the process ends. The table, the state's count and the recorded messages
 * are shared within a test, so loops that expect a failure clear the messages on each pass.
 */
#include "core/parameters/ParameterRegistration.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "core/parameters/BuiltInParameters.h"
#include "core/parameters/ParameterTable.h"
#include "core/state/ProjectState.h"
#include "support/FakePlatform.h"

namespace fvx {
namespace {

class ParameterRegistrationTest : public testing::Test {
 protected:
  // A definition that passes the checks: 5 within 0 to 10, step 1. Tests alter a copy, so a
  // refusal comes from the altered field.
  ParameterEntry Definition(int number) const {
    ParameterEntry entry;
    entry.number = static_cast<std::uint16_t>(number);
    entry.listNumber = entry.number;
    entry.value = 5;
    entry.minimum = 0;
    entry.maximum = 10;
    entry.step = 1;
    return entry;
  }
  void Register(const ParameterEntry& definition) { RegisterParameter(parameters, state, fake.platform, definition); }
  // Registration that must end the process: the one box shown before it.
  std::string FatalMessage(const ParameterEntry& definition) {
    EXPECT_THROW(Register(definition), test::Terminated);
    // Counts every message recorded so far, so a caller that loops must clear them before each
    // call.
    EXPECT_EQ(fake.dialogs.messages.size(), 1u);
    // The count check above does not stop the function, and back() on an empty list would be
    // undefined.
    if (fake.dialogs.messages.empty()) return {};
    EXPECT_EQ(fake.dialogs.messages.back().kind, MessageKind::Error);
    return fake.dialogs.messages.back().text;
  }

  test::FakePlatform fake;
  ProjectState state;
  ParameterTable parameters;
};

TEST_F(ParameterRegistrationTest, RegistersTheProgramsParameters) {
  RegisterParameters(parameters, state, fake.platform);
  EXPECT_TRUE(fake.dialogs.messages.empty());
  EXPECT_EQ(state.ParameterCount, 86);
  // Parameter numbers start at 1 and the built-in rows at 0, hence the offset of one when the
  // default is looked up.
  for (int number = 1; number <= 86; ++number) {
    SCOPED_TRACE(number);
    const ParameterEntry* entry = parameters.Entry(number);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->listNumber, number);
    EXPECT_EQ(entry->letter, 'A');
    EXPECT_EQ(entry->digit, '1');
    EXPECT_EQ(entry->value, BuiltInParameters()[number - 1].defaultValue);
  }
  EXPECT_EQ(parameters.Entry(87), nullptr);
}

TEST_F(ParameterRegistrationTest, BuiltInValuesOfNote) {
  RegisterParameters(parameters, state, fake.platform);
  const ParameterTable& table = parameters;
  float duty = 0;
  // Numbers 10 to 19 are the ten duty shares, which must add up to 100 percent.
  for (int number = 10; number <= 19; ++number) duty += table.Entry(number)->value;
  EXPECT_EQ(duty, 100);
  EXPECT_EQ(table.Entry(22)->value, 0.7683f);
  // The entry's own decimals come to 3 although the default has four digits; the field of number
  // 22 shows all four.
  EXPECT_EQ(table.Entry(22)->Decimals(), 3);
  EXPECT_EQ(table.Entry(5)->minimum, 0.2f);
  EXPECT_EQ(table.Entry(5)->Decimals(), 1);
  EXPECT_EQ(table.Entry(4)->Decimals(), 2);
  EXPECT_EQ(table.Entry(78)->maximum, 1000);
  EXPECT_EQ(table.Entry(78)->Decimals(), 2);
  EXPECT_EQ(table.Entry(71)->editType, 1);
  EXPECT_EQ(table.Entry(73)->value, 1);
  // The static share: whole percent, none by default, at most 90.
  EXPECT_EQ(table.Entry(79)->value, 0);
  EXPECT_EQ(table.Entry(79)->minimum, 0);
  EXPECT_EQ(table.Entry(79)->maximum, 90);
  EXPECT_EQ(table.Entry(79)->Decimals(), 0);
  EXPECT_EQ(table.Entry(79)->editType, 0);
}

TEST(BuiltInParameters, FieldNamesFollowTheCurves) {
  // A curve takes ten numbers in a row, its names falling from 100 to 10 in tens: DE starts at 21,
  // so 22 is DE90 and 30 is DE10. VFDE100 at 20 stands alone. The numbers 0 and 87 lie just
  // outside the table on either side.
  const struct {
    int listNumber;
    const char* field;
  } cases[] = {{1, "A101"},    {19, "A119"},   {20, "VFDE100"}, {21, "DE100"},   {22, "DE90"},  {30, "DE10"},
               {31, "IVE100"}, {45, "VAE60"},  {60, "C1E10"},   {61, "C2E100"},  {71, "CST01"}, {72, "CST02"},
               {73, "A173"},   {74, "CFPLBS"}, {75, "A175"},    {78, "CFPLBS3"}, {79, "A179"},  {80, "A180"},
               {81, "A181"},   {82, "A182"},   {83, "A183"},    {86, "A186"},    {0, ""},       {87, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.listNumber);
    EXPECT_EQ(ParameterFieldName(c.listNumber), c.field);
  }
}

TEST_F(ParameterRegistrationTest, FaultyDefinitionsEndTheProcessWithTheirMessage) {
  // The cases also fix the order of the checks. A minimum of 11 puts the default 5 out of range
  // too, yet the limits are reported; a step of 0 with a default of 50 reports the step. Zero and
  // a fraction below one have separate messages.
  const struct {
    const char* name;
    std::function<void(ParameterEntry&)> change;
    const char* message;
  } cases[] = {
      {"min equals max",
       [](ParameterEntry& e) {
         e.minimum = 5;
         e.maximum = 5;
       },
       "PARAMETER LIST ERROR MIN>=MAX LIST NO. :7"},
      {"min above max", [](ParameterEntry& e) { e.minimum = 11; }, "PARAMETER LIST ERROR MIN>=MAX LIST NO. :7"},
      {"step zero", [](ParameterEntry& e) { e.step = 0; }, "RANGE STEP LIST ERROR LIST NO. :7"},
      {"step below one", [](ParameterEntry& e) { e.step = 0.5f; }, "RANGE STEP LIST ERROR LIST < 1 NO. :7"},
      {"default below min", [](ParameterEntry& e) { e.value = -1; }, "DEFAULT not in Range LIST NO :7"},
      {"default above max", [](ParameterEntry& e) { e.value = 10.5f; }, "DEFAULT not in Range LIST NO :7"},
      {"edit type 3", [](ParameterEntry& e) { e.editType = 3; }, "EDIT TYPE is not 0/1 LIST NO :7"},
      {"first failed check wins",
       [](ParameterEntry& e) {
         e.step = 0;
         e.value = 50;
       },
       "RANGE STEP LIST ERROR LIST NO. :7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake.dialogs.messages.clear();
    // A fresh definition for each case keeps one fault from leaking into the next.
    ParameterEntry definition = Definition(7);
    c.change(definition);
    EXPECT_EQ(FatalMessage(definition), c.message);
  }
}

TEST_F(ParameterRegistrationTest, AcceptsDefaultsOnTheLimitsAndEditTypeTwo) {
  // Both limits belong to the range: 0 and 10 are accepted as defaults.
  const std::function<void(ParameterEntry&)> changes[] = {
      [](ParameterEntry& e) { e.value = e.minimum; },
      [](ParameterEntry& e) { e.value = e.maximum; },
      [](ParameterEntry& e) { e.editType = 2; },
  };
  int number = 0;
  for (const auto& change : changes) {
    // Gives every change its own number, so the entry read below as number 2 is the one set to its
    // maximum.
    ParameterEntry definition = Definition(++number);
    change(definition);
    EXPECT_NO_THROW(Register(definition));
  }
  EXPECT_TRUE(fake.dialogs.messages.empty());
  EXPECT_EQ(parameters.Entry(2)->value, 10);
}

TEST_F(ParameterRegistrationTest, CutsNameAndUnit) {
  ParameterEntry definition = Definition(3);
  definition.name = std::string(50, 'n');
  definition.unit = "kilowatt-hours";
  Register(definition);
  // Overlong text is cut without a message: the name to 38 characters, the unit to 10.
  EXPECT_EQ(parameters.Entry(3)->name.str(), std::string(38, 'n'));
  EXPECT_EQ(parameters.Entry(3)->unit.str(), "kilowatt-h");
}

TEST_F(ParameterRegistrationTest, TheThreeHundredAndFirstEntryEndsTheProcess) {
  for (int number = 1; number <= 300; ++number) Register(Definition(number));
  // Number 300 has a slot and was accepted in the loop, so it is the count of registrations that
  // refuses it here.
  EXPECT_EQ(FatalMessage(Definition(300)), "Maximum number of parameters exceeded !");
}

TEST_F(ParameterRegistrationTest, ANumberWithoutASlotIsRefused) {
  // Nothing has been registered yet, so here the number itself is refused: slots run from 1 to
  // 300. The text is the same as for a full table.
  for (const int number : {0, 301}) {
    SCOPED_TRACE(number);
    fake.dialogs.messages.clear();
    EXPECT_EQ(FatalMessage(Definition(number)), "Maximum number of parameters exceeded !");
  }
}

}  // namespace
}  // namespace fvx
