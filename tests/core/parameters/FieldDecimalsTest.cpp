/*
 * Ties the decimals the estimate rounds its inputs to, kFieldDecimals, to those the parameter
 * table yields for the same list numbers, so that neither can change alone. A second test fixes
 * the rounding itself.
 */
#include <gtest/gtest.h>

#include "core/estimate/ShownInputs.h"
#include "core/parameters/BuiltInParameters.h"
#include "core/parameters/ParameterEntry.h"

namespace fvx {
namespace {

// The estimate of a project reads each value at the decimals its wizard field shows it with.
TEST(FieldDecimals, AreThoseTheFieldsShow) {
  const FieldDecimals& d = kFieldDecimals;
  const std::pair<int, int> fields[] = {{1, d.hours},         {2, d.hours},       {3, d.hours},
                                        {4, d.energyPrice},   {5, d.motorPower},  {6, d.motorEfficiency},
                                        {8, d.incentiveRate}, {9, d.vfdCost},     {10, d.hours},
                                        {19, d.hours},        {79, d.staticShare}};
  for (const auto& [listNumber, decimals] : fields) {
    SCOPED_TRACE(listNumber);
    const BuiltInParameter* parameter = BuiltInParameterOf(listNumber);
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(ShownDecimals(listNumber, ParameterEntry::DecimalsOfStep(parameter->step)), decimals);
  }
}

TEST(FieldDecimals, AValueIsReadAsItsFieldShowsIt) {
  struct Case {
    float value;
    int decimals;
    double shown;
  };
  // Halves round away from zero: 2.5 gives 3 and -0.5 gives -1. The float decides what is a half:
  // 12.745f lies just below 12.745 and gives 12.74, while 12.755f lies just above and gives 12.76.
  const Case cases[] = {{150.04f, 1, 150.0}, {150.05f, 1, 150.1}, {12.745f, 2, 12.74}, {12.755f, 2, 12.76},
                        {0.5f, 0, 1},        {2.5f, 0, 3},        {-0.5f, 0, -1},      {90.5f, 1, 90.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ShownValue(c.value, c.decimals), c.shown);
  }
}

}  // namespace
}  // namespace fvx
