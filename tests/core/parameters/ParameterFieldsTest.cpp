/*
 * Exercises the link between form fields and parameter entries: binding writes list numbers into
 * the tags of the fields, and showing or storing a field then finds its entry through that tag.
 * Each test starts from the program's registered parameters, with a fake platform that records
 * message boxes and turns the end of the process into an exception. Edits convert text with the
 * separators held in the project state, while lists exchange an item index.
 */
#include "core/parameters/ParameterFields.h"

#include <gtest/gtest.h>

#include <map>

#include "core/forms/ComboBox.h"
#include "core/forms/Edit.h"
#include "core/parameters/ParameterRegistration.h"
#include "core/parameters/ParameterTable.h"
#include "core/state/ProjectState.h"
#include "support/FakePlatform.h"

namespace fvx {
namespace {

class ParameterFieldsTest : public testing::Test {
 protected:
  void SetUp() override { RegisterParameters(parameters, state, fake.platform); }
  Edit BoundEdit(int number) {
    Edit box;
    box.tag = number;
    return box;
  }
  ComboBox BoundList(int number) {
    ComboBox box;
    box.items = {"Disabled", "Enabled"};
    box.tag = number;
    return box;
  }
  // Runs an action that must end the process after exactly one warning box. Earlier messages are
  // cleared first, so a test can call it repeatedly.
  void ExpectFatalWarning(const std::function<void()>& action, const std::string& message) {
    fake.dialogs.messages.clear();
    EXPECT_THROW(action(), test::Terminated);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::Yes);
    EXPECT_EQ(fake.dialogs.messages[0].text, message);
  }

  test::FakePlatform fake;
  ProjectState state;
  ParameterTable parameters;
};

TEST_F(ParameterFieldsTest, BindsTheFieldsAModelOwns) {
  std::map<int, Edit> edits;
  ComboBox custom1;
  // Hands out edits for 1 to 19 and one list for 71. The map creates an edit on first request, and
  // its elements keep their addresses as it grows, so pointers given out earlier stay valid. The
  // other built-in numbers get an empty BoundField, which binding accepts silently.
  const ParameterFieldLookup lookup = [&](int listNumber) {
    if (listNumber == 71) return BoundField{nullptr, &custom1};
    if (listNumber <= 19) return BoundField{&edits[listNumber], nullptr};
    return BoundField{};
  };
  BindParameterFields(parameters, state, fake.platform, lookup);
  EXPECT_TRUE(fake.dialogs.messages.empty());
  // Nineteen edits exist only if binding asked for each number from 1 to 19.
  ASSERT_EQ(edits.size(), 19u);
  for (const auto& [listNumber, edit] : edits) EXPECT_EQ(edit.tag, listNumber);
  EXPECT_EQ(custom1.tag, 71);
}

TEST_F(ParameterFieldsTest, ACodeNoFieldCarriesEndsTheProcess) {
  ParameterEntry foreign;
  foreign.number = 87;
  foreign.listNumber = 87;
  // Registration refuses a minimum that is not below the maximum, so the maximum has to be set for
  // the test to reach the binding.
  foreign.maximum = 1;
  RegisterParameter(parameters, state, fake.platform, foreign);
  EXPECT_THROW(BindParameterFields(parameters, state, fake.platform, [](int) { return BoundField{}; }),
               test::Terminated);
  ASSERT_EQ(fake.dialogs.messages.size(), 1u);
  EXPECT_EQ(fake.dialogs.messages[0].text, "TAG NUMBER A1 NOT FOUND!");
}

TEST_F(ParameterFieldsTest, EntriesOfAnotherCodeAreSkipped) {
  ParameterEntry other;
  other.number = 80;
  // The letter alone takes this entry out of the binding; the lookup offers no field for any
  // number, and still no box appears.
  other.letter = 'B';
  other.listNumber = 80;
  other.maximum = 1;
  RegisterParameter(parameters, state, fake.platform, other);
  BindParameterFields(parameters, state, fake.platform, [](int) { return BoundField{}; });
  EXPECT_TRUE(fake.dialogs.messages.empty());
}

TEST_F(ParameterFieldsTest, ShowsValuesWithTheirDecimalsInTheLocaleForm) {
  const struct {
    int number;
    float value;
    char decimal, thousand;
    const char* shown;
  } cases[] = {
      {22, 0.7683f, '.', ',', "0.7683"},   {20, 0.97f, '.', ',', "0.9700"}, {76, 0.705f, '.', ',', "0.705"},
      {9, 12000, '.', ',', "12,000"},      {5, 150, ',', '.', "150,0"},     {4, 10, '.', ',', "10.00"},
      {9, 1000000, ',', '.', "1.000.000"},
  };
  // Decimals belong to the parameter, separators to the state: number 9 shows none, so 1000000
  // becomes "1.000.000", while number 5 keeps one and shows "150,0".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    state.DecimalChar = c.decimal;
    state.ThousandChar = c.thousand;
    parameters.Entry(c.number)->value = c.value;
    Edit box = BoundEdit(c.number);
    // Starts disabled to prove that showing a value also enables the field.
    box.enabled = false;
    INITIALIZE_EDIT(box, FieldMode::Show, parameters, state, fake.platform);
    EXPECT_EQ(box.text, c.shown);
    EXPECT_TRUE(box.enabled);
  }
}

TEST_F(ParameterFieldsTest, StoresTypedTextWithoutARangeCheck) {
  state.DecimalChar = ',';
  state.ThousandChar = '.';
  Edit box = BoundEdit(9);
  // The thousands character is dropped and the decimal character read as the point, giving 1234.5.
  // The half survives although field 9 shows whole numbers.
  box.text = "1.234,5";
  INITIALIZE_EDIT(box, FieldMode::Store, parameters, state, fake.platform);
  EXPECT_EQ(parameters.Entry(9)->value, 1234.5f);
  box = BoundEdit(1);
  box.text = "99";
  INITIALIZE_EDIT(box, FieldMode::Store, parameters, state, fake.platform);
  EXPECT_EQ(parameters.Entry(1)->value, 99);
}

TEST_F(ParameterFieldsTest, AnEditWithoutAnEntryEndsTheProcess) {
  // No tag, a number past the registered ones and a negative one end alike; the text says 0
  // whatever the tag was.
  for (const int tag : {0, 250, -3}) {
    SCOPED_TRACE(tag);
    for (const FieldMode mode : {FieldMode::Show, FieldMode::Store}) {
      Edit box = BoundEdit(tag);
      ExpectFatalWarning([&] { INITIALIZE_EDIT(box, mode, parameters, state, fake.platform); }, "LIST TAG NUMBER = 0");
    }
  }
}

TEST_F(ParameterFieldsTest, ListsShowAndStoreTheItemIndex) {
  const struct {
    float value;
    int index;
  } cases[] = {{1, 1}, {0, 0}, {0.6f, 1}, {0.4f, 0}, {2, -1}, {-1, -1}};
  // The value is rounded to an index, so 0.6 selects item 1 and 0.4 item 0. With two items, 2 and
  // -1 fall outside and leave nothing selected (-1).
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    parameters.Entry(71)->value = c.value;
    ComboBox box = BoundList(71);
    box.enabled = false;
    INITIALIZE_COMBO(box, FieldMode::Show, parameters, fake.platform);
    EXPECT_EQ(box.itemIndex, c.index);
    EXPECT_TRUE(box.enabled);
  }
  ComboBox box = BoundList(72);
  box.itemIndex = 1;
  INITIALIZE_COMBO(box, FieldMode::Store, parameters, fake.platform);
  EXPECT_EQ(parameters.Entry(72)->value, 1);
}

TEST_F(ParameterFieldsTest, AListOverTheWrongEntryEndsTheProcess) {
  ComboBox unbound = BoundList(0);
  ExpectFatalWarning([&] { INITIALIZE_COMBO(unbound, FieldMode::Show, parameters, fake.platform); }, "TAG NUMBER = 0");
  ComboBox number = BoundList(5);
  ExpectFatalWarning([&] { INITIALIZE_COMBO(number, FieldMode::Show, parameters, fake.platform); },
                     "Parameter not of List Type ! = NO : 5 TAG NO : 5");
}

}  // namespace
}  // namespace fvx
