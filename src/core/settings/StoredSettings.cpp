#include "core/settings/StoredSettings.h"


namespace fvx {
namespace {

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
constexpr std::array<const std::array<const char*, 10>*, 6> kDefaults{&kDrive, &kDamper, &kInletVane,
                                                                      &kDamper, &kFlat, &kFlat};

}  // namespace

std::string CurveValueName(int curve, int step) {
  return std::string(kCurvePrefixes.at(curve)) + std::to_string(100 - 10 * step);
}

const char* CurveDefaultText(int curve, int step) { return kDefaults.at(curve)->at(step); }

const std::array<CarbonFactorSetting, 4>& CarbonFactorSettings() {
  static constexpr std::array<CarbonFactorSetting, 4> settings{{
      {"CBFPCONV", "1.000"},
      {"CBFPCONV1", "0.705"},
      {"CBFPCONV2", "0.419"},
      {"CBFPCONV3", "0.550"},
  }};
  return settings;
}

}  // namespace fvx
