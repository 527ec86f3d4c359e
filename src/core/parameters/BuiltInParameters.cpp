/*
 * Builds the one table that ties each parameter number to an input field, limits and a pair of
 * functions reading and writing a Project member. A row's place is its number, so the order in
 * which MakeTable appends rows is part of the data: the curve range below and the numbered
 * constants of the header depend on it. The table is built on the first call of BuiltInParameters,
 * and the lookups by list number all go through that shared copy.
 */
#include "core/parameters/BuiltInParameters.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/document/Project.h"

namespace fvx {
namespace {

using Table = std::vector<BuiltInParameter>;

// Nine single rows and ten duty cycle rows come first, so the curves start at 20; the drive's one
// value and five curves of ten end at 70. A row added or moved before them shifts both limits.
constexpr int kFirstCurveParameter = 20;
constexpr int kLastCurveParameter = 70;

// `path` names the member: [](auto& p) -> auto& { return p.hoursPerDay; }.
template <typename Path>
ProjectValue Number(Path path) {
  // `path` is generic because it is called with a const Project to read and a mutable one to
  // write. Both functions keep their own copy of it.
  return {[path](const Project& p) { return path(p); }, [path](Project& p, float value) { path(p) = value; }};
}

// Like Number for a bool member: the setter rounds first, so 0.4 stores false and 0.6 stores true.
template <typename Path>
ProjectValue Flag(Path path) {
  return {[path](const Project& p) { return path(p) ? 1.0f : 0.0f; },
          [path](Project& p, float value) { path(p) = std::lround(value) != 0; }};
}

// The enum travels as its underlying number. The setter rounds but tests no range; the limits 0
// ... 6 stand in the parameter's row.
ProjectValue InstalledControlValue() {
  return {[](const Project& p) { return static_cast<float>(p.installedControl); },
          [](Project& p, float value) { p.installedControl = static_cast<InstalledControl>(std::lround(value)); }};
}

// 1 stands for a one-time incentive and 0 for a yearly one; a value that rounds to anything but 0
// is stored as one-time.
ProjectValue IncentiveKindValue() {
  return {[](const Project& p) { return p.incentive.kind == IncentiveKind::OneTime ? 1.0f : 0.0f; },
          [](Project& p, float value) {
            p.incentive.kind = std::lround(value) != 0 ? IncentiveKind::OneTime : IncentiveKind::Yearly;
          }};
}

// "DE100", "DE90", ... "DE10" for steps 0 ... 9.
std::string CurveField(const std::string& prefix, int step) {
  // Step 0 needs its own case, since '0' + 10 is no digit. Step 1 gives '9' and so "DE90", step 9
  // gives "DE10".
  if (step == 0) return prefix + "100";
  return prefix + static_cast<char>('0' + 10 - step) + '0';
}

// Appends ten rows, from 100 % down to 10 %, with element `step` of the array that `curve` picks.
template <typename Curve>
void AddCurve(Table& table, const std::string& prefix, Curve curve) {
  for (int step = 0; step < 10; ++step) {
    // Curve and step are captured by value because the stored functions outlive this loop.
    table.push_back({CurveField(prefix, step), Number([ curve, step ](auto& p) -> auto& { return curve(p)[step]; }), 0,
                     1, 1000, 0});
  }
}

// Appends the fields "A110" ... "A119", which become parameters 10 ... 19.
void AddDutyCycle(Table& table) {
  for (int step = 0; step < 10; ++step) {
    table.push_back({"A1" + std::to_string(10 + step), Number([step](auto& p) -> auto& { return p.dutyCycle[step]; }),
                     0, 100, 1, 0});
  }
}

// Each row: field, project value, minimum, maximum, step, edit type; a row's place is its number.
// A new parameter is a row at the end, and its project value a member of Project.
Table MakeTable() {
  // The rows leave out the default value, which is filled in at the end.
  Table table = {
      {"A101", Number([](auto& p) -> auto& { return p.hoursPerDay; }), 1, 24, 1, 0},
      {"A102", Number([](auto& p) -> auto& { return p.daysPerWeek; }), 1, 7, 1, 0},
      {"A103", Number([](auto& p) -> auto& { return p.weeksPerYear; }), 1, 52, 1, 0},
      {"A104", Number([](auto& p) -> auto& { return p.energyPrice; }), 0, 100, 100, 0},
      {"A105", Number([](auto& p) -> auto& { return p.motorPower; }), 0.2f, 5000, 10, 0},
      {"A106", Number([](auto& p) -> auto& { return p.motorEfficiency; }), 50, 100, 10, 0},
      {"A107", Number([](auto& p) -> auto& { return p.driveEfficiency; }), 50, 100, 10, 0},
      {"A108", Number([](auto& p) -> auto& { return p.incentive.perPower; }), 0, 100, 1, 0},
      {"A109", Number([](auto& p) -> auto& { return p.vfdCost; }), 0, 1000000, 1, 0},
  };
  // From here on the order of the calls sets the numbers: duty cycle 10 ... 19, drive efficiency
  // 20, then the curves from 21, 31, 41, 51 and 61.
  AddDutyCycle(table);
  table.push_back({"VFDE100", Number([](auto& p) -> auto& { return p.curves.vfdEfficiency; }), 0, 1, 1000, 0});
  AddCurve(
      table, "DE", [](auto& p) -> auto& { return p.curves.damper; });
  AddCurve(
      table, "IVE", [](auto& p) -> auto& { return p.curves.inletVane; });
  AddCurve(
      table, "VAE", [](auto& p) -> auto& { return p.curves.valve; });
  AddCurve(
      table, "C1E", [](auto& p) -> auto& { return p.custom1.curve; });
  AddCurve(
      table, "C2E", [](auto& p) -> auto& { return p.custom2.curve; });
  // The first row here is parameter 71, which makes A179 number 79, as kStaticShareParameter
  // expects.
  const std::initializer_list<BuiltInParameter> rest = {
      {"CST01", Flag([](auto& p) -> auto& { return p.custom1.compared; }), 0, 1, 1, 1},
      {"CST02", Flag([](auto& p) -> auto& { return p.custom2.compared; }), 0, 1, 1, 1},
      {"A173", IncentiveKindValue(), 0, 1, 1, 0},
      {"CFPLBS", Number([](auto& p) -> auto& { return p.carbon.customFactor; }), 0, 100, 1000, 0},
      {"A175", Flag([](auto& p) -> auto& { return p.carbon.included; }), 0, 1, 1, 1},
      {"CFPLBS1", Number([](auto& p) -> auto& { return p.carbon.coalFactor; }), 0, 100, 1000, 0},
      {"CFPLBS2", Number([](auto& p) -> auto& { return p.carbon.gasFactor; }), 0, 100, 1000, 0},
      {"CFPLBS3", Number([](auto& p) -> auto& { return p.carbon.oilFactor; }), 0, 1000, 100, 0},
      {"A179", Number([](auto& p) -> auto& { return p.staticShare; }), 0, 90, 1, 0},
      {"A180", Number([](auto& p) -> auto& { return p.motorLoad; }), 10, 150, 1, 0},
      {"A181", Number([](auto& p) -> auto& { return p.minimumSpeed; }), 0, 80, 1, 0},
      {"A182", Number([](auto& p) -> auto& { return p.shutoffHead; }), 0, 300, 1, 0},
      {"A183", InstalledControlValue(), 0, 6, 1, 1},
      {"A184", Number([](auto& p) -> auto& { return p.life.years; }), 0, 40, 1, 0},
      {"A185", Number([](auto& p) -> auto& { return p.life.discountRate; }), 0, 30, 10, 0},
      {"A186", Number([](auto& p) -> auto& { return p.life.priceRise; }), 0, 20, 10, 0},
  };
  table.insert(table.end(), rest);
  // Defaults are read through each row's own getter once every row is in place, so they cannot
  // drift from the initial values in Project.
  const Project fresh;
  for (BuiltInParameter& parameter : table) parameter.defaultValue = parameter.project.get(fresh);
  return table;
}

}  // namespace

std::span<const BuiltInParameter> BuiltInParameters() {
  // Built once and not changed afterwards, so spans, row pointers and field name views handed out
  // stay valid.
  static const Table table = MakeTable();
  return table;
}

const BuiltInParameter* BuiltInParameterOf(int listNumber) {
  const auto table = BuiltInParameters();
  // List numbers start at 1, so 0, negative numbers and those past the last row give nullptr.
  if (listNumber < 1 || listNumber > static_cast<int>(table.size())) return nullptr;
  return &table[listNumber - 1];
}

// Rests on the newer parameters standing together at the end, from 79 on; a row appended later is
// covered without a change here.
bool WrittenOnlyWhenSet(int listNumber) { return listNumber >= kStaticShareParameter; }

std::string_view ParameterFieldName(int listNumber) {
  const BuiltInParameter* parameter = BuiltInParameterOf(listNumber);
  return parameter != nullptr ? std::string_view(parameter->field) : std::string_view();
}

int ShownDecimals(int listNumber, int stepDecimals) {
  // A curve step of 1000 alone would give 3 decimals; parameters 20 ... 70 get 4 instead.
  return listNumber >= kFirstCurveParameter && listNumber <= kLastCurveParameter ? kCurveDecimals : stepDecimals;
}

}  // namespace fvx
