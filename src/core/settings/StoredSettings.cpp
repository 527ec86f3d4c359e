/*
 * Supplies the value names and default texts of the six efficiency curves and the carbon factors.
 * A curve number picks the same position in kCurvePrefixes and kDefaults, so both lists must keep
 * one order. Names are built once and handed out by reference, while the defaults are constant
 * texts.
 */
#include "core/settings/StoredSettings.h"

namespace fvx {
namespace {

// The position is the curve number that callers pass, so reordering would make a curve read values
// stored for another.
constexpr std::array<const char*, 6> kCurvePrefixes{"VFDE", "DE", "IVE", "VAE", "C1E", "C2E"};

constexpr std::array<const char*, 10> kDamper{"1.000",  "0.7683", "0.5725", "0.4098", "0.2789",
                                              "0.1767", "0.1012", "0.049",  "0.0179", "0.0033"};
constexpr std::array<const char*, 10> kInletVane{"1.000", "0.81", "0.64",  "0.49", "0.36",
                                                 "0.25",  "0.16", "0.091", "0.04", "0.0104"};
constexpr std::array<const char*, 10> kDrive{"0.97", "0.97", "0.97", "0.97", "0.97",
                                             "0.97", "0.97", "0.97", "0.97", "0.97"};
constexpr std::array<const char*, 10> kFlat{"1.000", "1.000", "1.000", "1.000", "1.000",
                                            "1.000", "1.000", "1.000", "1.000", "1.000"};
// The throttling valve starts from the outlet damper's curve.
constexpr std::array<const std::array<const char*, 10>*, 6> kDefaults{&kDrive,  &kDamper, &kInletVane,
                                                                      &kDamper, &kFlat,   &kFlat};

using CurveNames = std::array<std::array<std::string, 10>, kCurvePrefixes.size()>;

// Every start-up and every project's load reads and writes each of these names.
CurveNames AllCurveValueNames() {
  CurveNames names;
  for (std::size_t curve = 0; curve < names.size(); ++curve) {
    for (std::size_t step = 0; step < 10; ++step) {
      // Flow falls by ten percent a step: curve 1, step 3 gives 100 - 30 = 70, hence "DE70".
      names[curve][step] = std::string(kCurvePrefixes[curve]) + std::to_string(100 - 10 * step);
    }
  }
  return names;
}

}  // namespace

const std::string& CurveValueName(int curve, int step) {
  // A negative index becomes a huge unsigned one, so at() throws std::out_of_range for it too.
  static const CurveNames names = AllCurveValueNames();
  return names.at(static_cast<std::size_t>(curve)).at(static_cast<std::size_t>(step));
}

const char* CurveDefaultText(int curve, int step) { return kDefaults.at(curve)->at(step); }

const std::array<CarbonFactorSetting, 4>& CarbonFactorSettings() {
  // The order must match CarbonFactorIndex: FactorGas is 2 and picks CBFPCONV2 with 0.419.
  static constexpr std::array<CarbonFactorSetting, 4> settings{{
      {"CBFPCONV", "1.000"},
      {"CBFPCONV1", "0.705"},
      {"CBFPCONV2", "0.419"},
      {"CBFPCONV3", "0.550"},
  }};
  return settings;
}

}  // namespace fvx
