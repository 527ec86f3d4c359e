// Each parameter row names the Project value its file line holds: one value of its own, read as
// it was set, and the new project's value as its default.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/document/Project.h"
#include "core/parameters/BuiltInParameters.h"

namespace fvx::test {
namespace {

TEST(BuiltInParametersTest, EachRowHoldsAProjectValueOfItsOwn) {
  const auto parameters = BuiltInParameters();
  for (std::size_t row = 0; row < parameters.size(); ++row) {
    SCOPED_TRACE(parameters[row].field);
    const bool choice = parameters[row].editType == 1 || parameters[row].field == "A173";
    // A value no default has: the maximum for a choice, else a fraction inside the limits.
    const float set = choice ? parameters[row].maximum - parameters[row].defaultValue
                             : parameters[row].minimum + (parameters[row].maximum - parameters[row].minimum) * 0.3125f;
    Project project;
    parameters[row].project.set(project, set);
    EXPECT_EQ(parameters[row].project.get(project), set);
    for (std::size_t other = 0; other < parameters.size(); ++other) {
      if (other == row) continue;
      EXPECT_EQ(parameters[other].project.get(project), parameters[other].defaultValue)
          << parameters[other].field << " changed with it";
    }
  }
}

// The built-in defaults are the program's: a new project works 24 hours a day with the
// published duty cycle and curves.
TEST(BuiltInParametersTest, TheDefaultsAreThoseOfANewProject) {
  const struct {
    const char* field;
    float value;
  } cases[] = {
      {"A101", 24},       {"A105", 150},      {"A109", 12000},   {"A110", 1},        {"A114", 24},
      {"VFDE100", 0.97f}, {"DE90", 0.7683f},  {"DE10", 0.0033f}, {"IVE10", 0.0104f}, {"C2E10", 1},
      {"A173", 1},        {"CFPLBS3", 0.55f}, {"A179", 0},
  };
  std::set<std::string> fields;
  for (const BuiltInParameter& parameter : BuiltInParameters()) fields.insert(parameter.field);
  EXPECT_EQ(fields.size(), BuiltInParameters().size()) << "each field is bound once";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    int found = 0;
    for (const BuiltInParameter& parameter : BuiltInParameters()) {
      if (parameter.field != c.field) continue;
      EXPECT_EQ(parameter.defaultValue, c.value);
      ++found;
    }
    EXPECT_EQ(found, 1);
  }
  float duty = 0;
  for (const float share : Project().dutyCycle) duty += share;
  EXPECT_EQ(duty, 100);
}

}  // namespace
}  // namespace fvx::test
