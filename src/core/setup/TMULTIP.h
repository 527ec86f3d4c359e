#pragma once
// The program setup window as data, and the settings it moves between the store, its controls,
// the shared state and the parameter table. The window lives for the whole run and its controls
// double as storage: the calculation reads the carbon-source buttons and weight captions, the
// report reads the company and prepared-by memos, and the parameter-bound fields exchange values
// with the parameter table.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/document/Project.h"
#include "core/forms/Button.h"
#include "core/forms/CheckBox.h"
#include "core/forms/ComboBox.h"
#include "core/forms/Edit.h"
#include "core/forms/PageControl.h"
#include "core/forms/RadioButton.h"
#include "core/parameters/ParameterFields.h"
#include "core/platform/Platform.h"
#include "core/platform/Windows.h"
#include "core/settings/TReg.h"
#include "core/setup/StoredSetup.h"
#include "core/state/ProjectState.h"

namespace fvx {

class ParameterTable;

// The window's controls and what it remembers, apart from what they are bound to.
struct TMULTIPData {
  // Controls, under the names of the window.
  PageControl PageControl1;

  // Preferences.
  CheckBox L1, L2, L3, L4, L5, L6, L7;
  bool PowerUnitsGroupEnabled = true;
  bool CurrencyGroupEnabled = true;
  RadioButton KW, HP;
  RadioButton CUR001, CUR002, CUR003, CUR004;
  Edit CURRCUSTOM;

  // Efficiency curves; the drive's ten values are its efficiency at each step.
  Edit VFDE100, VFDE90, VFDE80, VFDE70, VFDE60, VFDE50, VFDE40, VFDE30, VFDE20, VFDE10;
  Edit DE100, DE90, DE80, DE70, DE60, DE50, DE40, DE30, DE20, DE10;
  Edit IVE100, IVE90, IVE80, IVE70, IVE60, IVE50, IVE40, IVE30, IVE20, IVE10;
  Edit VAE100, VAE90, VAE80, VAE70, VAE60, VAE50, VAE40, VAE30, VAE20, VAE10;
  Button BitBtn20;
  // Method selections that are never shown.
  CheckBox DAMPERSELECT, INLETVANESELECT, VALVESELECT;

  // Custom efficiency.
  CheckBox CUST1SELECT, CUST2SELECT;
  Edit CustomTitle1, CustomTitle2;
  Edit C1E100, C1E90, C1E80, C1E70, C1E60, C1E50, C1E40, C1E30, C1E20, C1E10;
  Edit C2E100, C2E90, C2E80, C2E70, C2E60, C2E50, C2E40, C2E30, C2E20, C2E10;
  ComboBox CST01, CST02;  // never shown: "Disabled" / "Enabled" mirrors of the selections

  // Carbon footprint.
  RadioButton CFP01, CFP02, CFP03, CFP04;  // coal, natural gas, oil, user defined
  Edit CFPLBS1, CFPLBS2, CFPLBS3, CFPLBS;  // their factors
  Edit CFPDES;
  RadioButton W01, W02;  // "Lbs", "Kg": the captions are the weight-unit texts

  // Report layout.
  Edit CompanyInfo, PRBY;  // memos, each line followed by CR LF (MemoText)
  Edit LOGOFILEN;
  std::string LOGOFILENHint;
  Button VIEWLOGO;
  Edit Closing_Line1, Closing_Line2;  // never shown

  // Bottom panel.
  Button GoBack_button, NextButton, SelectBtn, cancel_button;

  // The states of the three hidden method selections, as last stored or read.
  bool DamperSelected = false;
  bool InletVaneSelected = false;
  bool ValveSelected = false;

 protected:
  std::optional<ProjectState> shownWith_;  // the shared state while the window is shown
  // Closed since it was last shown: a field the closing window leaves takes nothing, for the close
  // has kept or put back what the fields hold.
  bool closed_ = false;
};

class TMULTIP : public TMULTIPData {
 public:
  TMULTIP(ProjectState& state, ParameterTable& table, Platform& platform);
  TMULTIP(const TMULTIP&) = delete;
  TMULTIP& operator=(const TMULTIP&) = delete;

  // Page indices of PageControl1.
  static constexpr int PagePreferences = 0;
  static constexpr int PageEfficiency = 1;
  static constexpr int PageCustomEfficiency = 2;
  static constexpr int PageCarbonFootprint = 3;
  static constexpr int PageReportLayout = 4;

  // Settings operations.
  void Load_OPT2();    // once at start-up: store -> settings, controls, table; then a full rewrite
  void Load_OPT();     // before Program Setup and after a project was read: the project's copy rules
  bool Save_Opt();     // controls -> store and settings
  void SET_DEFAULT();  // the six curves back to their defaults, custom controls cleared
  // The stored number, or the default when it is missing; a stored text that is not a number is
  // replaced by the default text.
  double ReadNumberSetting(const std::string& Key, const std::string& Name, const std::string& DefaultText,
                           const Edit* field = nullptr);
  // Direction 0 shows the parameter table in the bound fields, 1 stores the fields into it.
  void Set_Fields(int direction);

  // Window handlers.
  void FormShow();
  // The window closed. Confirmed with OK, the bound fields go into the parameter table; closed in
  // any other way, the shared state and the controls are put back as they were when it was shown,
  // so nothing typed, reset or chosen in it reaches the project or the settings.
  void FormClose(ModalResult result);
  void PageControl1Click();          // the tabs "Preferences" ... "Report Layout"
  void BitBtn2Click();               // "&Go Back"
  void BitBtn3Click();               // "&Next Page"
  ModalResult SelectBClick();        // "&Ok"
  ModalResult cancel_buttonClick();  // "&Cancel"
  void BitBtn20Click();              // "&Reset"
  void VIEVLogo();                   // "&View/Select Company Logo"
  void HelpKeyPressed();             // F1: the help's contents, the window has no page of its own
  // True when `key` may be typed into a number field.
  bool MULTkeyPress(char32_t key) const;
  // A bound number field was left: range check with a beep, shown with the field's decimals.
  void MULTEXIT(Edit& field);
  // Shows `page` and updates the page buttons; the wizard opens the window on a page this way.
  void SelectPage(int page);

  // An opened project's choices: its power units and currency are shown and stored as the
  // settings in effect, its custom titles shown; the shared state takes them all.
  void ShowProjectChoices(const Project& project);
  // The custom titles as the fields hold them.
  void TakeCustomTitles(Project& project) const;
  // The stored texts as the fields hold them.
  StoredSetupTexts ShownTexts() const;

  // The field bound to a parameter number, for the parameter binding; neither where none.
  BoundField FieldOf(int listNumber);
  // The ten fields of one curve (CurveIndex order: VFDE, DE, IVE, VAE, C1E, C2E), 100 % first.
  std::array<Edit*, 10> CurveFields(int curve);

  TReg REGIST;

 private:
  // The project's drive efficiency at full flow, with the shape of the drive's curve in effect.
  void TakeDriveEfficiency(double fullFlow);
  void TakeMethodSelections(const MethodSelections& methods);
  void ShowCommonSettings(const StoredSetupTexts& texts, bool fromStart);
  void SetCurrency(CurrencyMode mode, const std::string& customSymbol);
  void ShowCurvesAndFactors();
  // Every control from the settings in effect; the memos from the store.
  void ShowSettings();
  void TickCarbonChoice();
  void TickCustomSelections();
  void WriteNumberSetting(const std::string& Key, const std::string& Name, const Edit& field);
  void WriteCurves();
  void WriteCarbonFootprint();
  void WriteCurrency();
  void MirrorCustomSelections();
  // A number field's text in the store's form: no grouping, "." as decimal separator.
  std::string StoreForm(const Edit& field) const;

  ProjectState& state_;
  ParameterTable& table_;
  Platform& platform_;
};

}  // namespace fvx
