#include "core/report/EstimationReport.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <utility>

#include "core/analysis/EnergyCalculation.h"
#include "core/format/NumberFormat.h"
#include "core/report/DocumentPropertiesOf.h"
#include "core/report/EnergyReportTemplate.h"
#include "core/report/EnergyReportTexts.h"
#include "core/state/ApplicationCode.h"
#include "core/state/ProjectState.h"
#include "core/state/StoredCodes.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

namespace t = energy_report_text;

std::string Text(const char* key) { return EnergyReportTexts().Text(key); }

std::string TwoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

const Label* WizardLabel(const ReportSources& sources, const std::string& name) {
  auto found = sources.wizardLabels.find(name);
  return found == sources.wizardLabels.end() ? nullptr : &found->second;
}

std::string CustomerField(const ReportSources& sources, const std::string& name) {
  auto found = sources.customerFields.find(name);
  return found == sources.customerFields.end() ? std::string() : found->second;
}

// Report objects that take the caption of a wizard label as it stands.
constexpr std::pair<std::string_view, std::string_view> CopiedCaptions[] = {
    {"FLD01", "FLD01A"},           {"FLD02", "FLD02A"},
    {"FLD03", "FLD03A"},           {"FLD04", "FLD04A"},
    {"FLD05", "FLD05A"},           {"FLD06", "FLD06A"},
    {"HDR01", "HDR01A"},           {"HDR02", "HDR02A"},
    {"HDR03", "HDR03A"},           {"HDR04", "HDR04A"},
    {"HDR05", "HDR05A"},           {"HDR06", "HDR06A"},
    {"HDR07", "HDR07A"},           {"HDR08", "HDR08A"},
    {"HDR09", "HDR09A"},           {"PROJECTNM01", "PROJECTNM01A"},
    {"LBLAH01", "LBLAH01A"},       {"PAGELBL02", "PAGELBL01A"},
    {"CFP_WEIGHT", "WeightLabel"},
};

// The annual cost rows: report row n shows the wizard's method button and cost label n.
constexpr std::array<std::string_view, 6> CostMethodButtons = {"LINE1", "LINE2",       "LINE3",
                                                               "LINE4", "LINECUSTOM1", "LINECUSTOM2"};
constexpr std::array<std::string_view, 6> CostValueLabels = {"VAL1", "VAL2",       "VAL3",
                                                             "VAL4", "VALCUSTOM1", "VALCUSTOM2"};

bool IsFrameOrLine(const std::string& name) {
  if (name == "FRAME1" || name == "FRAME2") return true;
  return name.size() == 6 && name.starts_with("LINER") && name[5] >= '1' && name[5] <= '9';
}

// Copies a wizard label's caption (with an optional suffix) and its visibility.
void CopyLabel(ReportObject& object, const ReportSources& sources, const std::string& label,
               const std::string& suffix = {}) {
  if (const Label* source = WizardLabel(sources, label)) {
    object.text = source->text + suffix;
    object.visible = source->visible;
  }
}

// A label's visibility only, for the savings columns that follow the cost-saving label of their row.
void FollowVisibility(ReportObject& object, const ReportSources& sources, const std::string& label) {
  if (const Label* source = WizardLabel(sources, label)) object.visible = source->visible;
}

std::string CustomerBlock(const ReportSources& sources) {
  std::string block;
  auto addLine = [&block](const std::string& line) {
    if (!line.empty()) block += line + "\n";
  };
  addLine(CustomerField(sources, "Companyfor"));
  std::string name = CustomerField(sources, "PREPFOR");
  std::string title = CustomerField(sources, "Titlefor");
  if (!name.empty() && !title.empty()) name = title + " " + name;
  addLine(name);
  addLine(CustomerField(sources, "AddressFor"));
  addLine(CustomerField(sources, "ZipFor"));
  addLine(CustomerField(sources, "CountryFor"));
  std::string telephone = CustomerField(sources, "Telfor");
  std::string fax = CustomerField(sources, "Faxfor");
  std::string phoneLine;
  if (!telephone.empty()) phoneLine = Text(t::Telephone) + telephone;
  if (!telephone.empty() && !fax.empty()) phoneLine += Text(t::PhoneSeparator);
  if (!fax.empty()) phoneLine += Text(t::Fax) + fax;
  addLine(phoneLine);
  return block;
}

std::string CarbonSourceSentence(const ProjectState& state, const ReportSources& sources) {
  const double factors[4] = {state.CarbonFactorCoal, state.CarbonFactorGas, state.CarbonFactorOil,
                             state.CarbonFactorCustom};
  int source = sources.carbonSource >= 0 && sources.carbonSource < 4 ? sources.carbonSource : 0;
  std::string caption = sources.carbonSourceCaptions[source];
  if (source == static_cast<int>(CarbonSource::UserDefined)) caption = Utf8Prefix(caption, 12);
  return Text(t::CarbonSentence) + " " + caption + Text(t::CarbonAt) + FormatGrouped(state, 3, factors[source]) + " " +
         sources.weightUnitCaption + Text(t::CarbonPerKwh);
}

// The input values of the operation data block; the currency symbol with its blank is cut to 11.
bool FillInputValue(ReportObject& object, const ProjectState& state, const ReportSources& sources) {
  std::string currency = Utf8Prefix(state.CurrencySymbol.str() + " ", 11);
  auto caption = [&sources](const char* label) {
    const Label* source = WizardLabel(sources, label);
    return source ? source->text : std::string();
  };
  const std::string& name = object.name;
  if (name == "KWHR_FIELD")
    object.text = currency + FormatGrouped(state, 2, state.EnergyPrice);
  else if (name == "MTRHP_FIELD")
    object.text = FormatGrouped(state, 1, state.MotorPower) + " " + caption("Power_Label");
  else if (name == "MTREFF_FIELD")
    object.text = FormatGrouped(state, 1, state.MotorEfficiency * 100) + Text(t::Percent);
  else if (name == "VFDEFF_FIELD")
    object.text = FormatGrouped(state, 1, state.DriveEfficiency * 100) + Text(t::Percent);
  else if (name == "INCENTIVE_FIELD")
    object.text = FormatGrouped(state, 1, state.IncentiveRate) + " " + caption("CompanyIncentiveLabel");
  else if (name == "VFDCOST_FIELD")
    object.text = currency + FormatGrouped(state, 0, state.VfdCost);
  else
    return false;
  return true;
}

// TIMEH_<step> and TIMEP_<step>: the hours and the share of the year at that flow step, as the
// calculation counted them, so the customer reads the hours the costs beside them come from.
bool FillDutyRow(ReportObject& object, const ProjectState& state) {
  const std::string& name = object.name;
  bool hours = name.starts_with("TIMEH_");
  if (!hours && !name.starts_with("TIMEP_")) return false;
  const bool fan = state.ApplicationCode == ApplicationCode::Fan;
  if (!fan && state.ApplicationCode != ApplicationCode::Pump) return true;
  const std::array<int, 10>& duty = fan ? state.FanDutyCycle : state.PumpDutyCycle;
  const StepArray& stepHours = fan ? state.FanStepHours : state.PumpStepHours;
  for (int n = 0; n < 10; ++n) {
    if (name.substr(6) != std::to_string(ReportFlowSteps[n])) continue;
    object.text = hours ? FormatGrouped(state, 1, stepHours[n]) + Text(t::Hrs)
                        : FormatGrouped(state, 0, duty[n]) + Text(t::Percent);
  }
  return true;
}

// The annual cost rows and the savings rows.
bool FillMethodRow(ReportObject& object, const ReportSources& sources) {
  const std::string& name = object.name;
  for (int n = 1; n <= 6; ++n) {
    std::string row = "COMPARE_SYSTEM_" + TwoDigits(n);
    if (name == row)
      CopyLabel(object, sources, std::string(CostMethodButtons[n - 1]), Text(t::CaptionColon));
    else if (name == row + "C")
      CopyLabel(object, sources, std::string(CostValueLabels[n - 1]));
    else
      continue;
    return true;
  }
  for (int n = 1; n <= 5; ++n) {
    std::string digits = TwoDigits(n), number = std::to_string(n);
    std::string value = "VALUE" + number;
    if (name == "COMPARE_SYSTEM_" + digits + "S")
      CopyLabel(object, sources, "CONTROL" + number, Text(t::CaptionColon));
    else if (name == "COMPARE_SYSTEM_" + digits + "CS")
      CopyLabel(object, sources, value);
    else if (name == "ENERGY_" + digits + "CS") {
      CopyLabel(object, sources, value + "_KWH");
      FollowVisibility(object, sources, value);
    } else if (name == "ENERGY_" + digits + "CFP") {
      CopyLabel(object, sources, value + "_CFP");
      FollowVisibility(object, sources, value);
    } else if (name == "SYSTEM_" + digits + "_PAYBACK")
      CopyLabel(object, sources, "PAYBACKVALUE" + number);
    else
      continue;
    return true;
  }
  return false;
}

void ShowPictureFile(ReportObject& object, const std::string& path) {
  std::error_code error;
  object.visible = !path.empty() && std::filesystem::is_regular_file(path, error);
  object.pictureFile = object.visible ? path : std::string();
}

}  // namespace

std::string GraphPicturePath(const std::string& tempDir, int number) {
  if (tempDir.empty()) return {};  // never a picture in the root folder
  return tempDir + "/FVXGRAPH" + std::to_string(number) + ".svg";
}

void EstimationReport::EnergyReportBeforePrint(ReportObject& object, const ProjectState& state,
                                               const ReportSources& sources) const {
  const std::string& name = object.name;
  if (IsFrameOrLine(name)) {
    object.visible = !RtfExportActive;
    return;
  }
  for (const auto& [reportName, labelName] : CopiedCaptions) {
    if (name != reportName) continue;
    if (const Label* source = WizardLabel(sources, std::string(labelName))) object.text = source->text;
    return;
  }
  if (name == "APPLICATION_TYPE") {
    if (state.ApplicationCode == ApplicationCode::Fan) object.text = Text(t::FanApplication);
    if (state.ApplicationCode == ApplicationCode::Pump) object.text = Text(t::PumpApplication);
  } else if (name == "MAIN_LOGO") {
    object.visible = state.ShowReportTitle;
  } else if (name == "COMPANY_INFO_FIELD") {
    object.text = sources.companyInfo;
  } else if (name == "PREPBY_INFO_FIELD") {
    object.text = sources.preparedBy;
  } else if (name == "COMPANY_LOGO_FIELD") {
    if (state.UseCustomLogo) ShowPictureFile(object, state.LogoFileName);
  } else if (name.starts_with("ENERGY_PICTURE") && name.size() == 15 && name[14] >= '1' && name[14] <= '3') {
    ShowPictureFile(object, GraphPicturePath(state.TempDir, name[14] - '0'));
  } else if (name == "PROJECT_NO_FIELD") {
    object.text = CustomerField(sources, "PROJECTNAME");
  } else if (name == "HOURS_OF_OPERATION") {
    object.text = FormatGrouped(state, 0, state.AnnualHours) + Text(t::Hours);
  } else if (name == "PRINT_TITLE_FIELD" || name == "PRINT_TITLE_FIELD2") {
    object.text = state.ProgramTitle;
  } else if (name == "CUSTOMER_INFO_FIELD") {
    if (state.ShowCustomerInfo) object.text = CustomerBlock(sources);
  } else if (name == "TO_Field") {
    object.visible = state.ShowCustomerInfo;
  } else if (name == "STATIC_SHARE_NOTE") {
    CopyLabel(object, sources, "StaticShareNote");
    if (SystemTermsOf(state).BeyondStaticShare()) object.font = ReportSmallFont;
  } else if (name == "SYSTEM_WARNINGS_NOTE") {
    CopyLabel(object, sources, "SystemWarningsNote");
  } else if (name == "CO2SAVINGSLABEL") {
    object.text = CarbonSourceSentence(state, sources);
  } else if (!FillInputValue(object, state, sources) && !FillDutyRow(object, state)) {
    FillMethodRow(object, sources);
  }
}

PreparedReport EstimationReport::Prepare(ProjectState& state, const ReportSources& sources) const {
  state.LetterheadPaper = false;
  PreparedReport report = EnergyReportTemplate();
  report.properties = DocumentPropertiesOf(state, sources);
  const std::string pageNumber = "[Page#]";
  for (std::size_t page = 0; page < report.pages.size(); ++page) {
    for (ReportObject& object : report.pages[page].objects) {
      EnergyReportBeforePrint(object, state, sources);
      if (auto at = object.text.find(pageNumber); at != std::string::npos)
        object.text.replace(at, pageNumber.size(), FormatGrouped(state, 0, static_cast<double>(page + 1)));
    }
  }
  return report;
}

}  // namespace fvx
