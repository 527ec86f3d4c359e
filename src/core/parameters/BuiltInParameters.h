#pragma once
// The program's parameters, one row each: the input field it is bound to, the project value it
// holds, its limits, step and edit type. Every one has letter "A", digit "1" and its number as
// list number; its default is the value a new project holds.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace fvx {

struct Project;

// Where a parameter's value lives in a project, as the single-precision number the file and the
// fields exchange; a choice reads as 0 or 1 and takes the nearest whole number.
struct ProjectValue {
  std::function<float(const Project&)> get;
  std::function<void(Project&, float)> set;
};

struct BuiltInParameter {
  std::string field;  // the bound input field of the wizard or the setup dialog
  ProjectValue project;
  float minimum;
  float maximum;
  float step;
  std::uint8_t editType;
  float defaultValue = 0;  // the value of a new project, filled in from a fresh Project
};

// Every parameter in order: element i is parameter i + 1.
std::span<const BuiltInParameter> BuiltInParameters();
// The row of `listNumber`; nullptr when no parameter has it.
const BuiltInParameter* BuiltInParameterOf(int listNumber);

// The share of the design head (fan: pressure) that does not fall with flow, in %.
inline constexpr int kStaticShareParameter = 79;
// The shaft power at 100 % flow, in % of the motor power.
inline constexpr int kMotorLoadParameter = 80;
// The lowest speed the drive runs at, in % of full speed.
inline constexpr int kMinimumSpeedParameter = 81;
// The pump (fan) curve's head (pressure) at zero flow, in % of the head at 100 % flow; 0 when not
// given. A curve no higher than 105 % at zero flow is no pump's, so values between 0 and 105 are
// out of range.
inline constexpr int kShutoffHeadParameter = 82;
inline constexpr float kLowestShutoffHead = 105;
// The control method the customer runs now: 0 not given, 1 ... 6 as InstalledControl numbers them.
inline constexpr int kInstalledControlParameter = 83;
// The drive's life in years, 0 when not given; a life given is a whole number of years from 1.
inline constexpr int kDriveLifeParameter = 84;
inline constexpr float kShortestDriveLife = 1;
// The yearly discount rate and the yearly rise of the energy price, in %, one decimal.
inline constexpr int kDiscountRateParameter = 85;
inline constexpr int kPriceRiseParameter = 86;

// Parameters newer than the project file: a file holds the line of one only when its value is
// not the default, so a project that does not use it is saved as earlier versions saved it and
// still opens there. A file without the line reads as the default.
bool WrittenOnlyWhenSet(int listNumber);
// The field bound to `listNumber`; empty when no field carries it.
std::string_view ParameterFieldName(int listNumber);
// A curve value is shown and kept with 4 decimals, as the program's own curves have them.
inline constexpr int kCurveDecimals = 4;
// The decimals a field shows its parameter with: a curve value keeps its four decimals, every
// other value has the decimals of its step.
int ShownDecimals(int listNumber, int stepDecimals);

}  // namespace fvx
