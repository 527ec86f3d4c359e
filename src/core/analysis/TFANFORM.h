#pragma once
// The analysis wizard as a model: the controls of its five pages as data, its handlers, the
// estimate of what its fields show and the page that shows it. The view forwards each widget event to
// the handler of the same name and then shows the controls again.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/analysis/EnergyCharts.h"
#include "core/analysis/EnergyInputs.h"
#include "core/analysis/FanFormCustomerPage.h"
#include "core/analysis/FanFormEstimationPage.h"
#include "core/analysis/FanFormReportPage.h"
#include "core/analysis/FanFormSystemPage.h"
#include "core/analysis/ShownFigures.h"
#include "core/estimate/Estimate.h"
#include "core/forms/PageControl.h"
#include "core/parameters/ParameterFields.h"
#include "core/platform/Platform.h"
#include "core/platform/Windows.h"
#include "core/state/ApplicationCode.h"
#include "core/state/ControlMethod.h"

namespace fvx {

struct ProjectState;
struct ParameterEntry;
class ParameterTable;
class TMULTIP;

struct CarbonSourceChoice;

// The window frame and what the wizard remembers between handlers, apart from the pages.
struct FanFormFrame {
  std::string Caption;
  PageControl PageControl1;
  ModalResult modalResult = ModalResult::None;  // set when a button closes the wizard
  // Off for a run that never draws nor reads the graphs: the charts then stay as the window's
  // creation made them, and the estimation leaves them alone.
  bool GraphsWanted = true;

 protected:
  // The curve value last warned of in this showing; the estimation runs at every page change.
  std::optional<CurveStep> warnedCurve_;
  // The estimate of the last computation, which the overview and the graphs show.
  Estimate computed_;
};

class TFANFORM : public FanFormCustomerPage,
                 public FanFormSystemPage,
                 public FanFormEstimationPage,
                 public FanFormReportPage,
                 public FanFormFrame {
 public:
  // Runs the window's creation: page 0, bindings, `WizardReady`, `GraphType` the bar chart.
  TFANFORM(ProjectState& state, ParameterTable& parameters, TMULTIP& setup, const Platform& platform);
  TFANFORM(const TFANFORM&) = delete;
  TFANFORM& operator=(const TFANFORM&) = delete;

  static constexpr int PageCustomer = 0;
  static constexpr int PageSystem = 1;
  static constexpr int PageEstimation = 2;
  static constexpr int PageGraphs = 3;
  static constexpr int PageReport = 4;

  EnergyCharts Charts;

  // Set by the main window: its status panels and its Save Project command.
  std::function<void()> UpdateStatusBar;
  std::function<void()> SaveProject;
  // Set by the view: shows the controls at once, before the handler that changed them ends.
  std::function<void()> ShowControls;

  // The title bar marks a project with changes not saved yet.
  bool UnsavedChanges() const;

  // Window events.
  void FormShow();
  void FormActivate();
  void FormDeactivate();

  // Fields and parameters.
  void set_fields(int mode);  // 0 shows the parameter values, 1 stores the fields
  void set_default_values();
  // The wizard field bound to parameter `listNumber`, or nullptr when it has none here.
  Edit* FieldOfParameter(int listNumber);

  // Input validation. The view calls CustomerTextChanged for every edit of a customer text,
  // CheckRange when A101 ... A109, A179 ... A182 (and the hidden A173, A175) are left, A110Exit for the duty fields.
  bool KEYLOCK(char32_t key) const;  // true when the typed character is accepted
  void CheckRange(Edit& field);
  void A183Change();           // "Installed now :", after the view has set the chosen item
  void A110Exit(Edit& field);  // any of the ten duty-cycle fields, "100%" ... "10%" of flow
  void CustomerTextChanged(Edit& field, const std::string& text);
  bool DutyTotalValid();
  void RefreshDutyDisplay();

  // Navigation; the view sets `PageControl1.activePageIndex` to the clicked tab, then calls
  // PageControl1Change.
  void CONTINUECLICK();       // "&Continue" of every page but the last
  void GOBACKCLICK();         // "&Go Back" of every page but the first
  void GoBackStep1Click();    // "&Go Back" of "Customer Information"
  void PageControl1Change();  // the tabs "Customer Information" ... "Report"

  // Calculation and results.
  void RunEnergyEstimation();
  void ComputeEnergy(ApplicationCode application);
  void ShowEnergyResults(ApplicationCode application);
  // The estimate of what the wizard's fields show now, with its choices of custom controls,
  // incentive kind and CO2 source.
  Estimate EstimateShown() const;
  // The estimate of the last computation; the one of no figures before the first.
  const Estimate& Computed() const { return computed_; }
  // The names and units the page shows the estimate with.
  EstimateWording Wording() const;
  void MethodButtonClick(const MethodButton& button);
  void LINE1Click();        // "No Speed Control"; the list sorts by cost, each handler keeps its method
  void LINE2Click();        // "Variable Speed Drive"
  void LINE3Click();        // "Outlet Damper Control", for a pump "Throttling Valve Control"
  void LINE4Click();        // "Inlet Vane Control"
  void LINECUSTOM1Click();  // the first custom control, under the name the user gave it
  void LINECUSTOM2Click();  // the second custom control
  // The method whose overview a list button opens; none for "No Speed Control".
  std::optional<ControlMethod> OverviewMethodOf(MethodClick click) const;
  // The overview to show is that of `method`, unless the last computation stopped part-way,
  // which leaves no figures to show: then false and the one chosen before stays.
  bool SelectOverview(ControlMethod method);

  // Other buttons and choices.
  void ResetStep1Click();  // "&Reset" of "Customer Information"
  void HelpStep1Click();   // "&Help" of "Customer Information"
  void HelpClick();        // "&Help" of "System Data"
  void BitBtn19Click();    // "&Reset" of the duty cycle
  void BitBtn7Click();     // "&Help" of "Energy Estimation"
  void CFPButtonClick();   // "Carbon &Footprint Settings"
  void BitBtn12Click();    // "&Help" of "Energy Graphs"
  void BitBtn10Click();    // "&Help" of "Report"
  void BitBtn14Click();    // "Save Estimation"
  // F1: the help of the page shown, as its Help button gives it.
  void HelpKeyPressed();
  void BitBtn15Click();      // "&Close"
  void NOTE3Click();         // the "here." link of the note that customer information is off
  void ReportLayoutClick();  // "Report &Layout"
  void Incentive01Click();   // "One-time Incentive"
  void Incentive02Click();   // "Yearly Incentive"
  void CBFP_SELECTClick();   // "Include Carbon Footprint"
  void RefreshCustomerNote();

  // A duty cycle measured from a plant's log (whole percent, 100 % flow first) into the duty
  // fields, with Hours per Day, Days per Week and Weeks per Year when the user takes those too.
  void TakeMeasuredDuty(const std::array<int, 10>& shares, const std::optional<std::array<int, 3>>& hours);

 private:
  // The numeric fields in the order `set_fields` treats them.
  std::array<Edit*, 28> NumericFields();
  // "Installed now :" lists the methods the application compares, and the control numbered
  // `code`; storing gives the choice's number back to its parameter.
  void ShowInstalledChoice(int code);
  void StoreInstalledChoice();
  // The project's number of the installed control the field shows; 0 when not given.
  int InstalledCodeShown() const;
  BoundField BoundFieldOf(int listNumber);
  void InitialiseCaptions();
  void ResetParameter(int number);  // to its built-in default
  void ShowUnitLabels();
  void SetCaption();
  void ShowIncentiveAndCarbonChoice();
  int DutyTotal();
  // The project counts as modified only when a value really changes: a field left or stored as the
  // table holds it changes nothing.
  std::string ShownValue(const ParameterEntry& entry, float value) const;
  void MarkIfChanged(const Edit& field);
  void MarkModified();
  void OpenSetupPage(int page);
  void OpenOverview(ControlMethod method);
  void OpenOverviewOf(MethodClick click);
  CarbonSourceChoice CarbonChoice() const;
  // The estimate of what the fields show, computed for `application`.
  Estimate EstimateOf(ApplicationCode application) const;
  // The texts of the fields the estimate reads.
  EnergyFieldTexts EnergyFields() const;
  void WarnOfUnusableCurve();

  ProjectState& state_;
  ParameterTable& parameters_;
  TMULTIP& setup_;
  Platform platform_;
};

}  // namespace fvx
