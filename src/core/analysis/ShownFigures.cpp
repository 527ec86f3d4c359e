/*
 * Turns the figures of an estimate into the words and numbers a reader sees, keeping no state of
 * its own. A caller first has an EstimateWording, which WordingOf builds for the wizard, and
 * passes it on with the figures, so currency, separators, custom titles and carbon choice come
 * from one place. An incomplete estimate is caught before its number is formatted. The texts on
 * CO2 saved also depend on which source is checked, and without one they give a dash or nothing.
 */
#include "core/analysis/ShownFigures.h"

#include "core/analysis/TFANFORMTexts.h"
#include "core/setup/TMULTIPTexts.h"
#include "core/state/ProjectState.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

namespace t = fanform_text;

std::string Text(const char* key) { return TFANFORMTexts().Text(key); }

// The chosen source: the last button checked, as the page has always read them.
std::optional<int> ChosenSource(const CarbonSourceChoice& carbon) {
  std::optional<int> chosen;
  for (int source = 0; source < 4; ++source) {
    // The loop runs on after a match, so with sources 0 and 2 both checked the answer is 2; with
    // none checked it stays empty.
    if (carbon.checked[source]) chosen = source;
  }
  return chosen;
}

std::string WeightUnit(const EstimateWording& w) {
  return w.weight == CarbonWeight::Kilograms ? w.carbon.kilograms : w.carbon.pounds;
}

}  // namespace

std::string MethodName(ComparedMethod method, const EstimateWording& wording) {
  switch (method) {
    case ComparedMethod::NoControl: return Text(t::NoSpeedControl);
    case ComparedMethod::Drive: return Text(t::VariableSpeedDrive);
    case ComparedMethod::OutletDamper: return Text(t::OutletDamper);
    case ComparedMethod::InletVane: return Text(t::InletVane);
    case ComparedMethod::Valve: return Text(t::ThrottlingValve);
    case ComparedMethod::Custom1: return wording.custom1Title;
    case ComparedMethod::Custom2: return wording.custom2Title;
  }
  return {};
}

std::string ShortMethodName(const std::string& name) {
  constexpr std::size_t kLongest = 22;
  // Length is counted in characters rather than bytes: a title of 23 characters keeps its first 21
  // and gets the ellipsis, 22 in all.
  if (Utf8Length(name) <= kLongest) return name;
  return Utf8Prefix(name, kLongest - 1) + "\u2026";
}

std::string MoneyText(bool complete, double value, const EstimateWording& wording) {
  if (!complete) return kNoFigure;
  const std::string figure = FormatGrouped(wording.separators, 0, value);
  std::string text;
  text.reserve(wording.currency.size() + 1 + figure.size());
  return text.append(wording.currency).append(1, ' ').append(figure);
}

FigureText SavedText(bool complete, std::optional<double> value, const Separators& separators) {
  if (!complete) return {kNoFigure, colours::Black};
  // A saving of exactly 0 still reads as a figure in black; only a missing or negative one becomes
  // the red word, which RowsOf later recognises by its colour.
  if (value && *value >= 0) return {FormatGrouped(separators, 0, *value), colours::Black};
  return {"None", colours::Red};
}

FigureText CarbonSavedText(bool complete, std::optional<double> value, const EstimateWording& wording) {
  if (!ChosenSource(wording.carbon)) return {kNoFigure, colours::Black};
  return SavedText(complete, value, wording.separators);
}

EstimateWording WordingOf(const ProjectState& state, const CarbonSourceChoice& carbon) {
  return {SeparatorsOf(state),
          state.CurrencySymbol.str(),
          state.CustomTitle1Text.str(),
          state.CustomTitle2Text.str(),
          carbon,
          state.CarbonFootprintWeight};
}

std::optional<double> ChosenCarbonFactor(const ProjectState& state, const CarbonSourceChoice& carbon) {
  // The order must be that of the buttons in CarbonSourceChoice::checked, since the index
  // ChosenSource finds there picks the factor here.
  const double factors[] = {state.CarbonFactorCoal, state.CarbonFactorGas, state.CarbonFactorOil,
                            state.CarbonFactorCustom};
  const std::optional<int> source = ChosenSource(carbon);
  if (!source) return std::nullopt;
  return factors[*source];
}

std::string WeightLabelText(const EstimateWording& wording) { return "(" + WeightUnit(wording) + ")"; }

std::optional<std::string> CarbonLineText(const EstimateWording& wording, double factor) {
  const std::optional<int> source = ChosenSource(wording.carbon);
  if (!source) return std::nullopt;
  const CarbonSourceChoice& c = wording.carbon;
  return c.introduction + " " + c.source[*source] + " at " + FormatGrouped(wording.separators, 3, factor) + " " +
         WeightUnit(wording) + " of CO2/kWh";
}

std::string PowerUnitText(bool kilowatts) { return Text(kilowatts ? t::KilowattUnit : t::HorsepowerUnit); }

std::string IncentiveUnitText(const std::string& currency, bool kilowatts) {
  return currency + "/" + PowerUnitText(kilowatts);
}

std::string HeadingText(ApplicationCode application) {
  return Text(application == ApplicationCode::Fan ? t::FanHeading : t::PumpHeading);
}

std::string DutyTotalMessage(int total, const Separators& separators) {
  return Text(t::DutyTotalWrong) + "\n" + Text(t::DutyTotalNow) + FormatGrouped(separators, 0, total) + "%";
}

std::string UnusableCurveMessage(const CurveStep& at, const Separators& separators) {
  namespace setup = tmultip_text;
  // Indexed by the curve number of the step, so the names must stay in the order the curves are
  // numbered.
  static constexpr const char* kCurveNames[] = {setup::VfdInverter,     setup::OutletDamper,   setup::InletGuideVane,
                                                setup::ThrottlingValve, setup::CustomControl1, setup::CustomControl2};
  // Step 0 is full flow and each further step is 10 % less: step 3 gives (10 - 3) * 10 = 70.
  const std::string flow = FormatGrouped(separators, 0, (10 - at.step) * 10);
  return Text(t::UnusableCurveStart) + TMULTIPTexts().Text(kCurveNames[at.curve]) + Text(t::UnusableCurveAt) + flow +
         Text(t::UnusableCurveEnd);
}

}  // namespace fvx
