/*
 * Fills a window that shows one control method over ten duty-cycle steps: hours, power, cost per
 * hour and cost per year, with totals and notes on the system. FormShow reads the chosen
 * application and method from the shared state, sets the captions and calls Fill, which ends by
 * filling the drive's operating points. Power and costs come ready from the estimate, which is
 * looked up by the method that OverviewedMethod maps to. A method without a mapping still gets its
 * duty cycle, hours and notes.
 */
#include "core/report/TCALCREP.h"

#include "core/analysis/ShownFigures.h"
#include "core/analysis/SystemTermsLine.h"
#include "core/analysis/SystemWarningLines.h"
#include "core/format/NumberFormat.h"
#include "core/forms/Colour.h"
#include "core/physics/DriveOperatingPoint.h"
#include "core/platform/Help.h"
#include "core/platform/Platform.h"
#include "core/report/TCALCREPTexts.h"
#include "core/state/ApplicationCode.h"
#include "core/state/ProjectState.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

namespace ids = calcrep_ids;

std::string Text(const std::string& key) { return TCALCREPTexts().Text(key); }

Label Caption(const std::string& key) { return Label{Text(key)}; }

}  // namespace

// Translates the state's method into the one the estimate keeps figures under. The same state
// value means an inlet vane on a fan and a valve on a pump, and an outlet damper exists for fans
// alone. Every other application or method gives an empty result, which the callers must check.
std::optional<ComparedMethod> OverviewedMethod(ApplicationCode application, ControlMethod method) {
  const bool fan = application == ApplicationCode::Fan;
  if (!fan && application != ApplicationCode::Pump) return std::nullopt;
  switch (method) {
    case ControlMethod::Vfd: return ComparedMethod::Drive;
    case ControlMethod::OutletDamper:
      if (!fan) return std::nullopt;
      return ComparedMethod::OutletDamper;
    case ControlMethod::VaneOrValve: return fan ? ComparedMethod::InletVane : ComparedMethod::Valve;
    case ControlMethod::Custom1: return ComparedMethod::Custom1;
    case ControlMethod::Custom2: return ComparedMethod::Custom2;
    default: return std::nullopt;
  }
}

std::string OverviewMethodName(const ProjectState& state, ApplicationCode application, ControlMethod method) {
  const std::optional<ComparedMethod> compared = OverviewedMethod(application, method);
  if (!compared) return {};
  // Only the two custom titles are taken from the state; the rest of the wording keeps its
  // defaults.
  EstimateWording wording;
  wording.custom1Title = state.CustomTitle1Text.str();
  wording.custom2Title = state.CustomTitle2Text.str();
  return MethodName(*compared, wording);
}

// The helper is written fvx::Caption because plain Caption names the member inside this class. The
// speed and efficiency captions start hidden, until FillOperatingPoints decides whether they are
// shown.
TCALCREPData::TCALCREPData()
    : Caption(Text(ids::Caption)),
      FLOWM{Text(ids::Air), true, colours::Red},
      LabelFlow(fvx::Caption(ids::Flow)),
      LabelAnnualTime(fvx::Caption(ids::AnnualOperatingTime)),
      LabelPercent(fvx::Caption(ids::Percent)),
      LabelHours(fvx::Caption(ids::HoursPerYear)),
      LabelOperational(fvx::Caption(ids::Operational)),
      POWER_LABEL(fvx::Caption(ids::ShaftDesign)),
      MULT1(fvx::Caption(ids::Multiplier)),
      MULT2(fvx::Caption(ids::Multiplier)),
      LabelCostPerHour(fvx::Caption(ids::CostPerHour)),
      LabelOperatingCost(fvx::Caption(ids::OperatingCost)),
      LabelTotal(fvx::Caption(ids::Total)),
      LabelTotalPercent{"100"},
      LabelSpeed{Text(ids::Speed), false},
      LabelSpeedUnit{Text(ids::SpeedUnit), false},
      LabelEfficiency{Text(ids::PumpEfficiency), false},
      LabelEfficiencyUnit{Text(ids::PumpEfficiencyUnit), false},
      BitBtn3{Text(ids::HelpCaption), Text(ids::HelpHint)},
      ESCCANCEL{Text(ids::CloseCaption), Text(ids::CloseHint)} {
  // Rows run downwards from 100 at k = 0 to 10 at k = 9; the same k picks the row in every other
  // column.
  for (int k = 0; k < 10; ++k) FlowCaptions[k].text = std::to_string((10 - k) * 10);
}

TCALCREP::TCALCREP(ProjectState& state, Platform& platform, const Label& powerUnitLabel, const Estimate& estimate)
    : state_(state), platform_(platform), powerUnitLabel_(powerUnitLabel), estimate_(estimate) {}

// Windows keep their designed pixel sizes on every screen, so there is nothing to scale.
void TCALCREP::FormCreate() {}

void TCALCREP::FormShow() {
  const std::string method = OverviewMethodName(state_, state_.OverviewApplication, state_.OverviewMethod);
  // A method without a name leaves the plain caption, without a colon.
  Caption = Text(ids::Caption) + (method.empty() ? std::string() : ": " + method);
  POWER_LABEL.text = Text(ids::Shaft) + powerUnitLabel_.text;
  Fill(state_.OverviewApplication, state_.OverviewMethod);
}

ModalResult TCALCREP::ESCCANCELClick() { return ModalResult::Cancel; }

ModalResult TCALCREP::BitBtn3Click() {
  platform_.help.ShowTopic("STEP4");
  return ModalResult::Cancel;
}

// The two blanks are added before the cut to 12, so a long symbol can lose them; "$" simply
// becomes "$" and two blanks.
std::string TCALCREP::MoneyPrefix() const { return Utf8Prefix(state_.CurrencySymbol.str() + "  ", 12); }

// An estimate that stopped at a step it could not compute (a curve value of 0) has no power and
// cost figures to show: they read "-" instead.
std::string TCALCREP::Figure(int decimals, double value) const {
  return estimate_.complete ? FormatGrouped(state_, decimals, value) : kNoFigure;
}

void TCALCREP::Fill(ApplicationCode application, ControlMethod method) {
  const bool pump = application == ApplicationCode::Pump;
  FLOWM.text = Text(pump ? ids::Liquid : ids::Air);
  const std::optional<ComparedMethod> compared = OverviewedMethod(application, method);
  // Figures are used only when the estimate was made for the same application, or a fan's window
  // could show a pump's costs. A null pointer stands for no figures from here on.
  const MethodFigures* figures =
      compared && estimate_.application == application ? estimate_.FiguresOf(*compared) : nullptr;
  const std::string money = MoneyPrefix();
  for (int k = 0; k < 10; ++k) {
    Ap[k].text = state_.DutyCycleText[k].str();
    HRY[k].text = FormatGrouped(state_, 2, estimate_.stepHours[k]);
    // Duty cycle and hours do not depend on the method, so they are written before this check;
    // power and costs need figures.
    if (!figures) continue;
    SHP[k].text = Figure(2, figures->power[k]);
    CPH[k].text = money + Figure(2, figures->hourCost[k]);
    OC[k].text = money + Figure(2, figures->yearCost[k]);
  }
  // The total is rounded to whole currency units, unlike the two decimals in the rows. Without
  // figures the currency prefix stands alone.
  TOTALCOST.text = figures ? money + Figure(0, figures->annualCost) : money;
  TOTHOUR.text = FormatGrouped(state_, 2, estimate_.totalHours);
  const SystemTerms terms = SystemTermsOf(estimate_);
  StaticShareNote.text = SystemTermsNoteText(terms, application, SeparatorsOf(state_));
  // The note's own text decides whether it is seen, so an empty note is hidden.
  StaticShareNote.visible = !StaticShareNote.text.empty();
  // Either custom method counts here, whichever method the window is showing.
  const bool customCompared = state_.Custom1Selected || state_.Custom2Selected;
  SystemWarningsNote.text =
      JoinedLines(SystemWarningTexts(terms, estimate_.dutyCycle, customCompared, application, SeparatorsOf(state_)));
  SystemWarningsNote.visible = !SystemWarningsNote.text.empty();
  FillOperatingPoints(method);
}

// Speed and efficiency are shown for the drive method alone, and only when the system terms
// include a curve. The captions and both columns share this one condition, so no heading stands
// over hidden values.
void TCALCREP::FillOperatingPoints(ControlMethod method) {
  const SystemTerms terms = SystemTermsOf(estimate_);
  const bool shown = method == ControlMethod::Vfd && terms.CurveGiven();
  for (Label* caption : {&LabelSpeed, &LabelSpeedUnit, &LabelEfficiency, &LabelEfficiencyUnit}) {
    caption->visible = shown;
  }
  // The points are worked out and formatted even when hidden; only the visible flag differs.
  const auto points = DriveOperatingPoints(terms);
  for (int k = 0; k < 10; ++k) {
    // Fractions become percentages with one decimal: 0.855 is shown as 85.5.
    SPD[k] = {FormatGrouped(state_, 1, static_cast<double>(points[k].speed * 100)), shown};
    REFF[k] = {FormatGrouped(state_, 1, static_cast<double>(points[k].relativeEfficiency * 100)), shown};
  }
}

}  // namespace fvx
