#include "core/report/TCALCREP.h"

#include "core/analysis/EnergyCalculation.h"
#include "core/analysis/SystemTermsLine.h"
#include "core/analysis/SystemWarningLines.h"
#include "core/analysis/TFANFORMTexts.h"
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

OverviewFigures Figures(const StepArray& power, const StepArray& hourCost, const StepArray& yearCost,
                        double annualCost) {
  return {&power, &hourCost, &yearCost, annualCost};
}

}  // namespace

std::optional<OverviewFigures> OverviewFiguresOf(const EnergyResults& r, ApplicationCode application,
                                                 ControlMethod method) {
  const bool fan = application == ApplicationCode::Fan;
  const bool pump = application == ApplicationCode::Pump;
  if (!fan && !pump) return std::nullopt;
  switch (method) {
    case ControlMethod::Vfd:
      return fan ? Figures(r.StepPowerVfdFan, r.StepHourCostVfdFan, r.StepYearCostVfdFan, r.AnnualCostVfdFan)
                 : Figures(r.StepPowerVfdPump, r.StepHourCostVfdPump, r.StepYearCostVfdPump, r.AnnualCostVfdPump);
    case ControlMethod::OutletDamper:
      if (!fan) return std::nullopt;
      return Figures(r.StepPowerDamper, r.StepHourCostDamper, r.StepYearCostDamper, r.AnnualCostDamper);
    case ControlMethod::VaneOrValve:
      return fan ? Figures(r.StepPowerVane, r.StepHourCostVane, r.StepYearCostVane, r.AnnualCostVane)
                 : Figures(r.StepPowerValve, r.StepHourCostValve, r.StepYearCostValve, r.AnnualCostValve);
    case ControlMethod::Custom1:
      return Figures(r.StepPowerCustom1, r.StepHourCostCustom1, r.StepYearCostCustom1, r.AnnualCostCustom1);
    case ControlMethod::Custom2:
      return Figures(r.StepPowerCustom2, r.StepHourCostCustom2, r.StepYearCostCustom2, r.AnnualCostCustom2);
    default: return std::nullopt;
  }
}

std::string OverviewMethodName(const ProjectState& state, ApplicationCode application, ControlMethod method) {
  if (!OverviewFiguresOf(state, application, method)) return {};
  namespace t = fanform_text;
  switch (method) {
    case ControlMethod::Vfd: return TFANFORMTexts().Text(t::VariableSpeedDrive);
    case ControlMethod::OutletDamper: return TFANFORMTexts().Text(t::OutletDamper);
    case ControlMethod::VaneOrValve:
      return TFANFORMTexts().Text(application == ApplicationCode::Fan ? t::InletVane : t::ThrottlingValve);
    case ControlMethod::Custom1: return state.CustomTitle1Text.str();
    default: return state.CustomTitle2Text.str();
  }
}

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
  for (int k = 0; k < 10; ++k) FlowCaptions[k].text = std::to_string((10 - k) * 10);
}

TCALCREP::TCALCREP(ProjectState& state, Platform& platform, const Label& powerUnitLabel)
    : state_(state), platform_(platform), powerUnitLabel_(powerUnitLabel) {}

TCALCREP::TCALCREP(const TCALCREP& started, ProjectState& state, Platform& platform, const Label& powerUnitLabel)
    : TCALCREPData(started), state_(state), platform_(platform), powerUnitLabel_(powerUnitLabel) {
  static_assert(sizeof(TCALCREP) == sizeof(TCALCREPData) + 3 * sizeof(void*),
                "a member of TCALCREP that is not bound to the program belongs in TCALCREPData");
}

// Windows keep their designed pixel sizes on every screen, so there is nothing to scale.
void TCALCREP::FormCreate() {}

void TCALCREP::FormShow() {
  const std::string method = OverviewMethodName(state_, state_.OverviewApplication, state_.OverviewMethod);
  Caption = Text(ids::Caption) + (method.empty() ? std::string() : ": " + method);
  POWER_LABEL.text = Text(ids::Shaft) + powerUnitLabel_.text;
  Fill(state_.OverviewApplication, state_.OverviewMethod);
}

ModalResult TCALCREP::ESCCANCELClick() { return ModalResult::Cancel; }

ModalResult TCALCREP::BitBtn3Click() {
  platform_.help.ShowTopic("STEP4");
  return ModalResult::Cancel;
}

std::string TCALCREP::MoneyPrefix() const { return Utf8Prefix(state_.CurrencySymbol.str() + "  ", 12); }

// A calculation that stopped at a step it could not compute (a curve value of 0) leaves the
// power and cost arrays partly from an earlier run: those figures show "-" instead.
std::string TCALCREP::Figure(int decimals, double value) const {
  return state_.EnergyResultsComplete ? FormatGrouped(state_, decimals, value) : "-";
}

void TCALCREP::Fill(ApplicationCode application, ControlMethod method) {
  const bool pump = application == ApplicationCode::Pump;
  FLOWM.text = Text(pump ? ids::Liquid : ids::Air);
  const StepArray& hours = pump ? state_.PumpStepHours : state_.FanStepHours;
  const auto figures = OverviewFiguresOf(state_, application, method);
  const std::string money = MoneyPrefix();
  for (int k = 0; k < 10; ++k) {
    Ap[k].text = state_.DutyCycleText[k].str();
    HRY[k].text = FormatGrouped(state_, 2, hours[k]);
    if (!figures) continue;
    SHP[k].text = Figure(2, (*figures->stepPower)[k]);
    CPH[k].text = money + Figure(2, (*figures->stepHourCost)[k]);
    OC[k].text = money + Figure(2, (*figures->stepYearCost)[k]);
  }
  TOTALCOST.text = figures ? money + Figure(0, figures->annualCost) : money;
  TOTHOUR.text = FormatGrouped(state_, 2, pump ? state_.PumpTotalHours : state_.FanTotalHours);
  StaticShareNote.text = SystemTermsLine(state_, application);
  StaticShareNote.visible = !StaticShareNote.text.empty();
  SystemWarningsNote.text = JoinedLines(SystemWarningLines(state_, application));
  SystemWarningsNote.visible = !SystemWarningsNote.text.empty();
  FillOperatingPoints(method);
}

void TCALCREP::FillOperatingPoints(ControlMethod method) {
  const SystemTerms terms = SystemTermsOf(state_);
  const bool shown = method == ControlMethod::Vfd && terms.CurveGiven();
  for (Label* caption : {&LabelSpeed, &LabelSpeedUnit, &LabelEfficiency, &LabelEfficiencyUnit}) {
    caption->visible = shown;
  }
  const auto points = DriveOperatingPoints(terms);
  for (int k = 0; k < 10; ++k) {
    SPD[k] = {FormatGrouped(state_, 1, static_cast<double>(points[k].speed * 100)), shown};
    REFF[k] = {FormatGrouped(state_, 1, static_cast<double>(points[k].relativeEfficiency * 100)), shown};
  }
}

}  // namespace fvx
