/*
 * Turns the template into a finished report. Prepare copies the template, sets the document
 * properties and passes each object of each page to EnergyReportBeforePrint, which decides by the
 * object's name what it shows. That method tries frames and lines first, then the caption table,
 * then single names, and last the Fill functions, which return true for a name they claim. An
 * object nobody claims keeps its template text. The figures come from the estimate page in the
 * sources; the state adds settings such as number format, currency and what to show.
 */
#include "core/report/EstimationReport.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <utility>

#include "core/analysis/SystemWarningLines.h"
#include "core/analysis/TFANFORMTexts.h"
#include "core/format/NumberFormat.h"
#include "core/physics/SystemTerms.h"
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

// Must pad as the template does, since row names such as COMPARE_SYSTEM_01 are compared whole.
std::string TwoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

// Report objects that take a caption of the wizard's report page.
constexpr std::pair<std::string_view, const char*> Captions[] = {
    {"FLD01", fanform_text::CostPerKwh},
    {"FLD02", fanform_text::MotorPowerLabel},
    {"FLD03", fanform_text::MotorEfficiencyLabel},
    {"FLD04", fanform_text::DriveEfficiencyLabel},
    {"FLD05", fanform_text::IncentiveLabel},
    {"FLD06", fanform_text::VfdCostLabel},
    {"HDR01", fanform_text::Hdr01},
    {"HDR02", fanform_text::Hdr02},
    {"HDR03", fanform_text::Hdr03},
    {"HDR04", fanform_text::Hdr04},
    {"HDR05", fanform_text::Hdr05},
    {"HDR06", fanform_text::Hdr06},
    {"HDR07", fanform_text::Hdr07},
    {"HDR08", fanform_text::Hdr08},
    {"HDR09", fanform_text::Hdr09},
    {"PROJECTNM01", fanform_text::ProjectNm01},
    {"LBLAH01", fanform_text::Lblah01},
    {"PAGELBL02", fanform_text::PageLbl01},
};

bool IsFrameOrLine(const std::string& name) {
  if (name == "FRAME1" || name == "FRAME2") return true;
  // The length test comes before the index, and limits the match to LINER1 up to LINER9.
  return name.size() == 6 && name.starts_with("LINER") && name[5] >= '1' && name[5] <= '9';
}

// A figure of the page, or nothing where the page shows no such row.
void Show(ReportObject& object, const std::string* text, const std::string& suffix = {}) {
  // A null pointer both hides the object and clears it, so the template's "$ 0,000" cannot remain
  // as if it were a result. A given text is copied, so pointers to local strings are fine. The
  // suffix is added only to a given text.
  object.visible = text != nullptr;
  object.text = text ? *text + suffix : std::string();
}

// Empty parts leave no blank line, and every line added ends with a line break, the last one too.
// With nothing filled in, the block is empty.
std::string CustomerBlock(const ReportSources& sources) {
  std::string block;
  auto addLine = [&block](const std::string& line) {
    if (!line.empty()) block += line + "\n";
  };
  const ProjectCustomer& customer = sources.customer;
  addLine(customer.company);
  std::string name = customer.preparedFor;
  // The title appears only in front of a name; without a name it is left out rather than standing
  // alone on a line.
  if (!name.empty() && !customer.title.empty()) name = customer.title + " " + name;
  addLine(name);
  addLine(customer.address);
  addLine(customer.zip);
  addLine(customer.country);
  const std::string& telephone = customer.telephone;
  const std::string& fax = customer.fax;
  // The separator needs both numbers. Both give "Tel: A / Fax: B", a fax alone gives "Fax: B", and
  // with neither the line stays empty and addLine drops it.
  std::string phoneLine;
  if (!telephone.empty()) phoneLine = Text(t::Telephone) + telephone;
  if (!telephone.empty() && !fax.empty()) phoneLine += Text(t::PhoneSeparator);
  if (!fax.empty()) phoneLine += Text(t::Fax) + fax;
  addLine(phoneLine);
  return block;
}

std::string CarbonSourceSentence(const ProjectState& state, const ReportSources& sources) {
  // The order is that of carbonSource and carbonSourceCaptions: coal, gas, oil, custom. The same
  // index picks caption and factor, so a changed order would pair a source with another's factor.
  const double factors[4] = {state.CarbonFactorCoal, state.CarbonFactorGas, state.CarbonFactorOil,
                             state.CarbonFactorCustom};
  // An index outside 0 to 3 falls back to 0, coal, which keeps both lookups within bounds: -1 and
  // 4 are both treated as coal.
  int source = sources.carbonSource >= 0 && sources.carbonSource < 4 ? sources.carbonSource : 0;
  std::string caption = sources.carbonSourceCaptions[source];
  // Only the user's own caption is shortened, to 12; the other three are used in full.
  if (source == static_cast<int>(CarbonSource::UserDefined)) caption = Utf8Prefix(caption, 12);
  return Text(t::CarbonSentence) + " " + caption + Text(t::CarbonAt) + FormatGrouped(state, 3, factors[source]) + " " +
         sources.weightUnitCaption + Text(t::CarbonPerKwh);
}

// The input values of the operation data block, as the estimate was computed with them; the
// currency symbol with its blank is cut to 11.
bool FillInputValue(ReportObject& object, const ProjectState& state, const ReportSources& sources) {
  // The blank is appended before the cut, so a symbol that already fills the 11 leaves no blank in
  // front of the amount.
  std::string currency = Utf8Prefix(state.CurrencySymbol.str() + " ", 11);
  const std::string& name = object.name;
  // Efficiencies are fractions on this page and are multiplied by 100 for display: 0.95 is shown
  // as 95 with " %".
  const EstimatePage& page = sources.page;
  if (name == "KWHR_FIELD")
    object.text = currency + FormatGrouped(state, 2, page.energyPrice);
  else if (name == "MTRHP_FIELD")
    object.text = FormatGrouped(state, 1, page.motorPower) + " " + sources.powerUnit;
  else if (name == "MTREFF_FIELD")
    object.text = FormatGrouped(state, 1, page.motorEfficiency * 100) + Text(t::Percent);
  else if (name == "VFDEFF_FIELD")
    object.text = FormatGrouped(state, 1, page.driveEfficiency * 100) + Text(t::Percent);
  else if (name == "INCENTIVE_FIELD")
    object.text = FormatGrouped(state, 1, page.incentiveRate) + " " + sources.incentiveUnit;
  else if (name == "VFDCOST_FIELD")
    object.text = currency + FormatGrouped(state, 0, page.vfdCost);
  else
    return false;
  return true;
}

// TIMEH_<step> and TIMEP_<step>: the hours and the share of the year at that flow step, as the
// calculation counted them, so the customer reads the hours the costs beside them come from.
bool FillDutyRow(ReportObject& object, const ProjectState& state, const EstimatePage& page) {
  const std::string& name = object.name;
  bool hours = name.starts_with("TIMEH_");
  if (!hours && !name.starts_with("TIMEP_")) return false;
  // For any other application the name still counts as handled, and the row keeps the template's
  // "0".
  if (!IsFanOrPump(state.ApplicationCode)) return true;
  const std::array<int, 10>& duty = page.dutyCycle;
  const StepArray& stepHours = page.stepHours;
  for (int n = 0; n < 10; ++n) {
    // Both prefixes are six characters long, so the rest is the step: "TIMEH_80" leaves "80",
    // which matches n = 2 and takes stepHours[2]. Both arrays must therefore run from 100 down to
    // 10, like ReportFlowSteps.
    if (name.substr(6) != std::to_string(ReportFlowSteps[n])) continue;
    object.text = hours ? FormatGrouped(state, 1, stepHours[n]) + Text(t::Hrs)
                        : FormatGrouped(state, 0, duty[n]) + Text(t::Percent);
  }
  return true;
}

// The annual cost rows and the savings rows: row n shows the page's method n, and nothing where
// the page has no row n.
bool FillMethodRow(ReportObject& object, const ReportSources& sources) {
  const std::string& name = object.name;
  const EstimatePage& page = sources.page;
  // Names are compared whole because the cost and savings rows share a stem: COMPARE_SYSTEM_01CS
  // matches neither "01" nor "01C" here and goes on to the second loop.
  for (std::size_t n = 1; n <= 6; ++n) {
    const std::string row = "COMPARE_SYSTEM_" + TwoDigits(static_cast<int>(n));
    // Rows count from 1 and the list from 0. With four methods, n = 4 reads costList[3], while 5
    // and 6 get null and are hidden.
    const CostEntry* cost = n <= page.costList.size() ? &page.costList[n - 1] : nullptr;
    if (name == row)
      Show(object, cost ? &cost->method : nullptr, Text(t::CaptionColon));
    else if (name == row + "C")
      Show(object, cost ? &cost->value : nullptr);
    else
      continue;
    return true;
  }
  for (std::size_t n = 1; n <= 5; ++n) {
    const std::string digits = TwoDigits(static_cast<int>(n));
    // The same rule for the savings: one missing entry hides all five cells of its row, so no cell
    // is left standing alone.
    const ResultEntry* saving = n <= page.rows.size() ? &page.rows[n - 1] : nullptr;
    const std::string caption = saving ? RowCaption(*saving) : std::string();
    if (name == "COMPARE_SYSTEM_" + digits + "S")
      Show(object, saving ? &caption : nullptr, Text(t::CaptionColon));
    else if (name == "COMPARE_SYSTEM_" + digits + "CS")
      Show(object, saving ? &saving->saving : nullptr);
    else if (name == "ENERGY_" + digits + "CS")
      Show(object, saving ? &saving->kwh : nullptr);
    else if (name == "ENERGY_" + digits + "CFP")
      Show(object, saving ? &saving->co2 : nullptr);
    else if (name == "SYSTEM_" + digits + "_PAYBACK")
      Show(object, saving ? &saving->payback : nullptr);
    else
      continue;
    return true;
  }
  return false;
}

// With an error_code the file check reports a missing or unreadable path as false instead of
// throwing, so the picture is hidden and the report still gets made. An empty path does the same.
void ShowPictureFile(ReportObject& object, const std::string& path) {
  std::error_code error;
  object.visible = !path.empty() && std::filesystem::is_regular_file(path, error);
  object.pictureFile = object.visible ? path : std::string();
}

}  // namespace

// Number 2 in folder "tmp" gives "tmp/FVXGRAPH2.svg". An empty folder gives an empty path, which
// ShowPictureFile turns into a hidden picture.
std::string GraphPicturePath(const std::string& tempDir, int number) {
  if (tempDir.empty()) return {};  // never a picture in the root folder
  return tempDir + "/FVXGRAPH" + std::to_string(number) + ".svg";
}

void EstimationReport::EnergyReportBeforePrint(ReportObject& object, const ProjectState& state,
                                               const ReportSources& sources) const {
  const std::string& name = object.name;
  if (IsFrameOrLine(name)) {
    // RtfExportActive is read while the objects are filled, so it has to be set before Prepare is
    // called. Visibility is assigned both ways, not only switched off.
    object.visible = !RtfExportActive;
    return;
  }
  for (const auto& [reportName, key] : Captions) {
    if (name != reportName) continue;
    // These captions come from the wizard's texts and replace the template's wording, so a changed
    // label belongs in those texts.
    object.text = TFANFORMTexts().Text(key);
    return;
  }
  if (name == "APPLICATION_TYPE") {
    // With neither code set, the template's "Fan Application" remains.
    if (state.ApplicationCode == ApplicationCode::Fan) object.text = Text(t::FanApplication);
    if (state.ApplicationCode == ApplicationCode::Pump) object.text = Text(t::PumpApplication);
  } else if (name == "MAIN_LOGO") {
    object.visible = state.ShowReportTitle;
  } else if (name == "COMPANY_INFO_FIELD") {
    object.text = sources.companyInfo;
  } else if (name == "PREPBY_INFO_FIELD") {
    object.text = sources.preparedBy;
  } else if (name == "COMPANY_LOGO_FIELD") {
    // Without a custom logo the object stays exactly as the template made it.
    if (state.UseCustomLogo) ShowPictureFile(object, state.LogoFileName);
  } else if (name.starts_with("ENERGY_PICTURE") && name.size() == 15 && name[14] >= '1' && name[14] <= '3') {
    // "ENERGY_PICTURE" has 14 characters, so index 14 is the digit: '3' - '0' gives 3. The size
    // test above guarantees that it exists.
    const std::string path = GraphPicturePath(state.TempDir, name[14] - '0');
    // Once the graphs are reported as drawn, the path is taken without looking at the disk;
    // otherwise a picture shows only if its file is there.
    if (sources.graphsDrawn) {
      object.visible = true;
      object.pictureFile = path;
    } else {
      ShowPictureFile(object, path);
    }
  } else if (name == "PROJECT_NO_FIELD") {
    object.text = sources.customer.projectName;
  } else if (name == "HOURS_OF_OPERATION") {
    object.text = FormatGrouped(state, 0, sources.page.annualHours) + Text(t::Hours);
  } else if (name == "PRINT_TITLE_FIELD" || name == "PRINT_TITLE_FIELD2") {
    object.text = state.ProgramTitle;
  } else if (name == "CUSTOMER_INFO_FIELD") {
    // When customer details are switched off, the text stays empty as in the template, and the
    // "To:" label is hidden by its own branch below.
    if (state.ShowCustomerInfo) object.text = CustomerBlock(sources);
  } else if (name == "TO_Field") {
    object.visible = state.ShowCustomerInfo;
  } else if (name == "CFP_WEIGHT") {
    object.text = sources.page.weightLabel;
  } else if (name == "STATIC_SHARE_NOTE") {
    const std::string& note = sources.page.staticShareNote;
    Show(object, note.empty() ? nullptr : &note);
    // Small print when it names more than the static share: it then takes two lines.
    const EstimatePage& page = sources.page;
    // The terms are worked out from the same page values as the estimate. The font changes only in
    // this case, so a note on the static share alone keeps the template's larger font.
    if (SystemTermsOf(page.staticShare, page.motorLoad, page.minimumSpeed, page.shutoffHead).BeyondStaticShare()) {
      object.font = ReportSmallFont;
    }
  } else if (name == "SYSTEM_WARNINGS_NOTE") {
    const std::string warnings = JoinedLines(sources.page.warnings);
    Show(object, warnings.empty() ? nullptr : &warnings);
  } else if (name == "LIFE_MONEY_LINE") {
    const std::string& line = sources.page.lifeLine;
    Show(object, line.empty() ? nullptr : &line);
  } else if (name == "CO2SAVINGSLABEL") {
    object.text = CarbonSourceSentence(state, sources);
  } else if (!FillInputValue(object, state, sources) && !FillDutyRow(object, state, sources.page)) {
    // Reached only when both calls above returned false. Its own result is ignored: a name it does
    // not know, such as Memo14, simply keeps its template text.
    FillMethodRow(object, sources);
  }
}

PreparedReport EstimationReport::Prepare(ProjectState& state, const ReportSources& sources) const {
  // This changes the caller's state, not a copy, which is why the state is passed without const
  // here while the filling only reads it.
  state.LetterheadPaper = false;
  // A full copy, so one report's texts and hidden rows do not carry over into the next.
  PreparedReport report = EnergyReportTemplate();
  report.properties = DocumentPropertiesOf(state, sources);
  const std::string pageNumber = "[Page#]";
  for (std::size_t page = 0; page < report.pages.size(); ++page) {
    for (ReportObject& object : report.pages[page].objects) {
      EnergyReportBeforePrint(object, state, sources);
      // Runs after the filling, so it sees the final text. Only the first mark in an object is
      // replaced; page index 1 turns "[Page#]/2" into "2/2".
      if (auto at = object.text.find(pageNumber); at != std::string::npos)
        object.text.replace(at, pageNumber.size(), FormatGrouped(state, 0, static_cast<double>(page + 1)));
    }
  }
  return report;
}

}  // namespace fvx
