#pragma once
// The calculation overview: for one control method, the share of time, hours, shaft power, hour
// cost and year cost at each flow step, with the totals, as the wizard's last estimate gives them.
#include <array>
#include <optional>
#include <string>

#include "core/estimate/Estimate.h"
#include "core/forms/Button.h"
#include "core/forms/Label.h"
#include "core/platform/Windows.h"
#include "core/state/ApplicationCode.h"
#include "core/state/ControlMethod.h"

namespace fvx {

struct Platform;
struct ProjectState;

// The estimated method an overview of a fan or a pump shows; none for a pump's outlet damper,
// which a pump does not have, and for any other application or method number.
std::optional<ComparedMethod> OverviewedMethod(ApplicationCode application, ControlMethod method);
// The method's name as its button on the estimation page shows it; empty for a pair without figures.
std::string OverviewMethodName(const ProjectState& state, ApplicationCode application, ControlMethod method);

// The window's controls, apart from what they are bound to.
struct TCALCREPData {
  // The designed captions.
  TCALCREPData();

  // The window's title, naming the method shown.
  std::string Caption;
  // Header.
  Label FLOWM, LabelFlow, LabelAnnualTime, LabelPercent, LabelHours, LabelOperational;
  Label POWER_LABEL, MULT1, MULT2, LabelCostPerHour, LabelOperatingCost;
  // Body, element 0 the top row (100 % flow; the design names Ap10, HRY10, SHP10, CPH10, OC10),
  // element 9 the bottom row (10 % flow; Ap100 ... OC100).
  std::array<Label, 10> FlowCaptions;
  std::array<Label, 10> Ap, HRY, SHP, CPH, OC;
  // Total row.
  Label LabelTotal, LabelTotalPercent, TOTHOUR, TOTALCOST;
  // The drive's speed and its pump's (fan's) relative efficiency at each step, top row first:
  // shown with the drive's figures when a pump (fan) curve is given.
  Label LabelSpeed, LabelSpeedUnit, LabelEfficiency, LabelEfficiencyUnit;
  std::array<Label, 10> SPD, REFF;
  // Shown when the drive's figures include a real-system term.
  Label StaticShareNote{{}, false};
  // The warnings on the drive's figures, one a line; hidden when there is none.
  Label SystemWarningsNote{{}, false};
  Button BitBtn3, ESCCANCEL;
};

class TCALCREP : public TCALCREPData {
 public:
  // `powerUnitLabel` is the wizard's unit label of the motor power ("HP" or "kW"), `estimate` the
  // wizard's last estimate.
  TCALCREP(ProjectState& state, Platform& platform, const Label& powerUnitLabel, const Estimate& estimate);
  TCALCREP(const TCALCREP&) = delete;
  TCALCREP& operator=(const TCALCREP&) = delete;

  void FormCreate();
  void FormShow();
  ModalResult ESCCANCELClick();  // "&Close", also Esc
  ModalResult BitBtn3Click();    // "&Help"

 private:
  void Fill(ApplicationCode application, ControlMethod method);
  void FillOperatingPoints(ControlMethod method);
  std::string MoneyPrefix() const;
  std::string Figure(int decimals, double value) const;

  ProjectState& state_;
  Platform& platform_;
  const Label& powerUnitLabel_;
  const Estimate& estimate_;
};

}  // namespace fvx
