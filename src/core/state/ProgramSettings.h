#pragma once
// The members of the shared state that the settings store keeps between runs. Units, currency,
// carbon footprint and the custom titles sit beside them in ProjectState under their own names.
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

  // Report and start-up options (check boxes L1 ... L7 of the setup window).
  bool ShowCustomerInfo = true;  // L1
  bool ShowReportTitle = true;   // L2
  bool UseCustomLogo = false;    // L3
  bool RoundPrices = false;      // L4, kept only
  bool QuoteFollowUp = false;    // L5, kept only
  bool WelcomeMessage = true;    // L6
  bool LetterheadPaper = false;  // L7

  std::string ClosingLine1;  // at most 80 characters, kept only
  std::string ClosingLine2;
  std::string LogoFileName;  // full path of the company logo

  bool operator==(const ProgramSettings&) const = default;
};

}  // namespace fvx
