#pragma once
// How the figures of an estimate read wherever they are shown: on the Energy Estimation page, by
// `--estimate` and in the plant summary. Each takes the figure and whether the estimate that gave
// it is complete, so a blank estimate reads "-" everywhere alike.
#include <optional>
#include <string>

#include "core/analysis/CarbonSourceChoice.h"
#include "core/estimate/Estimate.h"
#include "core/format/NumberFormat.h"
#include "core/forms/Colour.h"
#include "core/state/StoredCodes.h"

namespace fvx {

struct ProjectState;

// A figure that the last computation could not produce.
inline constexpr const char* kNoFigure = "-";

struct FigureText {
  std::string text;
  Colour colour;
};

// The names and units the figures are shown with: the project's and the settings'.
struct EstimateWording {
  Separators separators;
  std::string currency = "$";
  std::string custom1Title, custom2Title;
  CarbonSourceChoice carbon;  // which source is chosen, the names of the sources and weight units
  CarbonWeight weight = CarbonWeight::Pounds;
};

// "Outlet Damper Control", a custom control under the title the user gave it.
std::string MethodName(ComparedMethod method, const EstimateWording& wording);
// A method's name where words stand beside it on the same line (the row marked "(installed now)",
// the line of the money over the life): a custom control's title beyond 22 characters is cut to
// 21 and an ellipsis, so the line keeps to its place on the page and the report.
std::string ShortMethodName(const std::string& name);
// "$ 22,736"; "-" when the estimate is not complete.
std::string MoneyText(bool complete, double value, const EstimateWording& wording);
// Energy or CO2 saved: the whole figure; "None" in red when it is no benefit or cannot be told;
// "-" when the estimate is not complete.
FigureText SavedText(bool complete, std::optional<double> value, const Separators& separators);
// The CO2 saved: "-" too when no source is chosen.
FigureText CarbonSavedText(bool complete, std::optional<double> value, const EstimateWording& wording);
// The wording of the wizard's project, with the setup's carbon choice.
EstimateWording WordingOf(const ProjectState& state, const CarbonSourceChoice& carbon);
// CO2 per kWh of the source the setup has chosen; none when no source is.
std::optional<double> ChosenCarbonFactor(const ProjectState& state, const CarbonSourceChoice& carbon);
// "(Lbs)".
std::string WeightLabelText(const EstimateWording& wording);
// "Carbon Dioxide (CO2) savings estimation based on electricity produced from Coal at 0.705 Lbs of
// CO2/kWh" for the chosen source and its factor; none when no source is chosen.
std::optional<std::string> CarbonLineText(const EstimateWording& wording, double factor);
// "kW" or "HP".
std::string PowerUnitText(bool kilowatts);
// "$/HP": the currency per unit of motor power an incentive is given in.
std::string IncentiveUnitText(const std::string& currency, bool kilowatts);
// "Payback Estimation: Fan Application ".
std::string HeadingText(ApplicationCode application);
// The box of a duty cycle that does not total 100 %.
std::string DutyTotalMessage(int total, const Separators& separators);
// The box of the curve value that stopped an estimate, named as Program Setup names the curve.
std::string UnusableCurveMessage(const CurveStep& at, const Separators& separators);

}  // namespace fvx
