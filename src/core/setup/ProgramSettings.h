#pragma once
// The members of the shared state that the settings store keeps between runs.
#include <array>
#include <string>

namespace fvx {

// Ten values of one control method, element 0 for 100 % flow, element 9 for 10 % flow.
using EfficiencyCurve = std::array<double, 10>;

// Index of each method's curve in `EfficiencyCurves`.
enum CurveIndex { CurveVFDE = 0, CurveDE = 1, CurveIVE = 2, CurveVAE = 3, CurveC1E = 4, CurveC2E = 5 };

struct ProgramSettings {
  std::array<EfficiencyCurve, 6> EfficiencyCurves{};
  bool Custom1Selected = false;
  bool Custom2Selected = false;
  bool ShowCustomerInfo = true;
  std::string ClosingLine1;
  std::string ClosingLine2;
  std::string LogoFileName;
};

}  // namespace fvx
