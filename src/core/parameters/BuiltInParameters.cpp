#include "core/parameters/BuiltInParameters.h"

#include <array>

namespace fvx {
namespace {

using Curve = std::array<float, 10>;
using Table = std::array<BuiltInParameter, 82>;

// Defaults of the power multipliers at 100 % ... 10 % flow: they are the curves' defaults too.
constexpr Curve kDamperCurve = {1, 0.7683f, 0.5725f, 0.4098f, 0.2789f, 0.1767f, 0.1012f, 0.049f, 0.0179f, 0.0033f};
constexpr Curve kVaneCurve = {1, 0.81f, 0.64f, 0.49f, 0.36f, 0.25f, 0.16f, 0.091f, 0.04f, 0.0104f};
constexpr Curve kFlatCurve = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// "DE100", "DE90", ... "DE10" for steps 0 ... 9.
std::string CurveField(const std::string& prefix, int step) {
  if (step == 0) return prefix + "100";
  return prefix + static_cast<char>('0' + 10 - step) + '0';
}

void AddCurve(Table& table, int first, const std::string& prefix, const Curve& defaults) {
  for (int step = 0; step < 10; ++step) {
    table[first - 1 + step] = {CurveField(prefix, step), defaults[step], 0, 1, 1000, 0};
  }
}

// Each row: field, default, minimum, maximum, step, edit type.
Table MakeTable() {
  Table table{{
      {"A101", 24, 1, 24, 1, 0},    {"A102", 7, 1, 7, 1, 0},           {"A103", 52, 1, 52, 1, 0},
      {"A104", 10, 0, 100, 100, 0}, {"A105", 150, 0.2f, 5000, 10, 0},  {"A106", 95, 50, 100, 10, 0},
      {"A107", 97, 50, 100, 10, 0}, {"A108", 0, 0, 100, 1, 0},         {"A109", 12000, 0, 1000000, 1, 0},
      {"A110", 1, 0, 100, 1, 0},    {"A111", 2, 0, 100, 1, 0},         {"A112", 9, 0, 100, 1, 0},
      {"A113", 17, 0, 100, 1, 0},   {"A114", 24, 0, 100, 1, 0},        {"A115", 17, 0, 100, 1, 0},
      {"A116", 13, 0, 100, 1, 0},   {"A117", 11, 0, 100, 1, 0},        {"A118", 6, 0, 100, 1, 0},
      {"A119", 0, 0, 100, 1, 0},    {"VFDE100", 0.97f, 0, 1, 1000, 0},
  }};
  AddCurve(table, 21, "DE", kDamperCurve);
  AddCurve(table, 31, "IVE", kVaneCurve);
  AddCurve(table, 41, "VAE", kDamperCurve);
  AddCurve(table, 51, "C1E", kFlatCurve);
  AddCurve(table, 61, "C2E", kFlatCurve);
  table[70] = {"CST01", 0, 0, 1, 1, 1};
  table[71] = {"CST02", 0, 0, 1, 1, 1};
  table[72] = {"A173", 1, 0, 1, 1, 0};
  table[73] = {"CFPLBS", 1, 0, 100, 1000, 0};
  table[74] = {"A175", 0, 0, 1, 1, 1};
  table[75] = {"CFPLBS1", 0.705f, 0, 100, 1000, 0};
  table[76] = {"CFPLBS2", 0.419f, 0, 100, 1000, 0};
  table[77] = {"CFPLBS3", 0.55f, 0, 1000, 100, 0};
  table[78] = {"A179", 0, 0, 90, 1, 0};
  table[79] = {"A180", 100, 10, 150, 1, 0};
  table[80] = {"A181", 0, 0, 80, 1, 0};
  table[81] = {"A182", 0, 0, 300, 1, 0};
  return table;
}

}  // namespace

std::span<const BuiltInParameter> BuiltInParameters() {
  static const Table table = MakeTable();
  return table;
}

bool WrittenOnlyWhenSet(int listNumber) { return listNumber >= kStaticShareParameter; }

std::string_view ParameterFieldName(int listNumber) {
  const auto table = BuiltInParameters();
  if (listNumber < 1 || listNumber > static_cast<int>(table.size())) return {};
  return table[listNumber - 1].field;
}

}  // namespace fvx
