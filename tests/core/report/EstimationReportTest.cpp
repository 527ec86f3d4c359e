/*
 * Checks how a report is filled from the project state and the report sources. Each test changes
 * `state`, `sources` or `report` and looks up objects of the prepared report by name, for their
 * text, visibility, font or picture file. The helpers prepare the report anew on each call, so a
 * change counts from the next expectation on. The folder in `state.TempDir` links test and report:
 * the tests put picture files there and the report looks for them.
 */
#include "core/report/EstimationReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/analysis/EnergyInputs.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own and a filled set of inputs, of which the test then changes
// only what it is about.
class EstimationReportTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folder bears the running test's name, so tests do not see each other's pictures.
    folder = fs::path(testing::TempDir()) /
             ("report_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was broken off may have left pictures behind, and these would change what the
    // report shows.
    fs::remove_all(folder);
    fs::create_directories(folder);
    state.TempDir = folder.string();
    state.ApplicationCode = ApplicationCode::Fan;
    EstimatePage& page = sources.page;
    page.energyPrice = 0.12;
    page.motorPower = 150;
    // Efficiencies are fractions here and percentages in the report: 0.95 is printed as "95.0 %".
    page.motorEfficiency = 0.95;
    page.driveEfficiency = 0.97;
    page.incentiveRate = 10;
    page.vfdCost = 12000;
    // The shares run from 100 % flow down to 10 % and add up to 100. The 24 at index 4 is
    // therefore the row for 60 % flow.
    page.dutyCycle = {1, 2, 9, 17, 24, 17, 13, 11, 6, 0};
    state.CarbonFactorCoal = 0.705;
    state.CarbonFactorGas = 0.419;
    state.CarbonFactorOil = 0.55;
    state.CarbonFactorCustom = 1.25;
    sources.powerUnit = "HP";
    sources.incentiveUnit = "$/HP";
  }
  void TearDown() override { fs::remove_all(folder); }

  // Returns the text of one object in a newly prepared report. An unknown name gives "<missing>",
  // which fails the comparison in a readable way.
  std::string Prepared(const std::string& name) {
    report_ = report.Prepare(state, sources);
    const ReportObject* object = report_.Find(name);
    return object ? object->text : "<missing>";
  }
  // Takes only names the report has, as the pointer is used without a check.
  bool Visible(const std::string& name) {
    report_ = report.Prepare(state, sources);
    return report_.Find(name)->visible;
  }
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the next Prepare.
  void Touch(const fs::path& path) { std::ofstream(path) << "<svg/>"; }

  fs::path folder;
  ProjectState state;
  ReportSources sources;
  EstimationReport report;
  PreparedReport report_;
};

// Both reports come from the same object with only the flag changed. The second one shows that
// hiding the frames did not carry over from the first.
TEST_F(EstimationReportTest, FramesAndLinesAreLeftOutOnlyWhileAnRtfExportRuns) {
  report.RtfExportActive = true;
  PreparedReport duringRtf = report.Prepare(state, sources);
  report.RtfExportActive = false;
  PreparedReport afterwards = report.Prepare(state, sources);
  for (const char* name : {"FRAME1", "FRAME2", "LINER1", "LINER5", "LINER9"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(duringRtf.Find(name)->visible);
    EXPECT_TRUE(afterwards.Find(name)->visible);
  }
  EXPECT_TRUE(duringRtf.Find("SHAPE2")->visible);
}

TEST_F(EstimationReportTest, CustomerBlockSkipsEmptyFieldsAndJoinsTelephoneAndFax) {
  struct Case {
    const char* what;
    ProjectCustomer customer;
    const char* expected;
  };
  ProjectCustomer everything;
  // The special characters are expected back unchanged, so the prepared text holds them unescaped.
  everything.company = "Acme & Sons <Mill>";
  everything.title = "Dr.";
  everything.preparedFor = "Jürgen {Ö}";
  everything.address = "1 Main St";
  everything.zip = "Springfield / IL / 62701";
  everything.country = "USA";
  everything.telephone = "555-1";
  everything.fax = "555-2";
  everything.email = "a@b.c";
  // Each of these leaves out one half of a pair: title and name share a line, as do telephone and
  // fax. A title is dropped without a name, while telephone or fax stands alone without the " / ".
  ProjectCustomer titleOnly, faxOnly, telephoneOnly;
  titleOnly.title = "Dr.";
  titleOnly.country = "USA";
  faxOnly.fax = "555-2";
  telephoneOnly.preparedFor = "Ann";
  telephoneOnly.telephone = "555-1";
  const Case cases[] = {
      {"everything", everything,
       "Acme & Sons <Mill>\nDr. Jürgen {Ö}\n1 Main St\nSpringfield / IL / 62701\nUSA\nTel: 555-1 / Fax: 555-2\n"},
      {"a title without a name prints neither", titleOnly, "USA\n"},
      {"only a fax", faxOnly, "Fax: 555-2\n"},
      {"only a telephone", telephoneOnly, "Ann\nTel: 555-1\n"},
      {"nothing", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sources.customer = c.customer;
    EXPECT_EQ(Prepared("CUSTOMER_INFO_FIELD"), c.expected);
    // "To:" stays even above an empty block; the switch in the next test is what hides it.
    EXPECT_TRUE(Visible("TO_Field"));
  }
}

TEST_F(EstimationReportTest, CustomerInformationSwitchedOffLeavesOnlyTheSilverBox) {
  sources.customer.company = "Acme";
  state.ShowCustomerInfo = false;
  EXPECT_EQ(Prepared("CUSTOMER_INFO_FIELD"), "");
  EXPECT_FALSE(Visible("TO_Field"));
  EXPECT_TRUE(Visible("SHAPE2"));
}

// The customer's page states the hours the costs beside them were computed with: a whole week of
// whole days is a year of 8,760 hours there too.
TEST_F(EstimationReportTest, HoursAndDutyRowsAreThoseTheFiguresWereComputedWith) {
  struct Case {
    const char* hours;
    const char* days;
    const char* weeks;
    const char* total;
    const char* at100;
    const char* at60;
  };
  // Only the times differ between the cases; the other fields are fixed and let the estimate be
  // complete.
  const auto Operation = [](const char* hours, const char* days, const char* weeks) {
    EnergyFieldTexts fields;
    fields.hoursPerDay = hours;
    fields.daysPerWeek = days;
    fields.weeksPerYear = weeks;
    fields.energyPrice = "12";
    fields.motorPower = "150";
    fields.motorEfficiency = "95";
    fields.vfdCost = "12000";
    return fields;
  };
  // 24 * 7 * 52 would be 8,736, yet a full year counts 8,760 hours. The other totals are plain
  // products, such as 24 * 7 * 51 = 8,568. The rows take their share of the total: 24 % of 8,568
  // is 2,056.32, shown as 2,056.3.
  const Case cases[] = {
      {"24", "7", "52", "8,760 Hours", "87.6 Hrs", "2,102.4 Hrs"},
      {"24", "7", "51", "8,568 Hours", "85.7 Hrs", "2,056.3 Hrs"},
      {"8", "5", "52", "2,080 Hours", "20.8 Hrs", "499.2 Hrs"},
  };
  // Flat curves merely fill the entries; the hours checked below do not depend on them.
  state.EfficiencyCurves.fill(EfficiencyCurve{1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  // The estimate reads the duty cycle as text from the state. It has to be copied before the first
  // estimate, which replaces `sources.page`.
  for (int k = 0; k < 10; ++k) state.DutyCycleText[k] = std::to_string(sources.page.dutyCycle[k]);
  // The page of the estimate of what the fields show, as the wizard gives the report.
  const auto EstimateShown = [this](const EnergyFieldTexts& fields) {
    // Goes from field texts to inputs, to the estimate and to its page, which replaces the one
    // from SetUp. The result tells whether the estimate was complete, so the tests do not compare
    // figures of an unfinished one.
    const Estimate estimate = EstimateOf(EstimateInputsOf(EnergyInputsOf(state, fields, ApplicationCode::Fan)));
    sources.page = PageOf(estimate, EstimateWording{}, "FAN");
    return estimate.complete;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    ASSERT_TRUE(EstimateShown(Operation(c.hours, c.days, c.weeks)));
    EXPECT_EQ(Prepared("HOURS_OF_OPERATION"), c.total);
    EXPECT_EQ(Prepared("TIMEH_100"), c.at100);
    EXPECT_EQ(Prepared("TIMEH_60"), c.at60);
    EXPECT_EQ(Prepared("TIMEP_60"), "24 %");
    EXPECT_EQ(Prepared("TIMEP_10"), "0 %");
  }
  // The loop ended with 2,080 hours, so the full year is computed again. The separators are
  // changed only afterwards, which shows that they are applied when the report is prepared.
  ASSERT_TRUE(EstimateShown(Operation("24", "7", "52")));
  state.DecimalChar = ',';
  state.ThousandChar = '.';
  EXPECT_EQ(Prepared("HOURS_OF_OPERATION"), "8.760 Hours");
  EXPECT_EQ(Prepared("TIMEH_60"), "2.102,4 Hrs");
}

TEST_F(EstimationReportTest, DutyRowsFollowTheApplication) {
  sources.page.dutyCycle = {50, 50, 0, 0, 0, 0, 0, 0, 0, 0};
  state.ApplicationCode = ApplicationCode::Pump;
  EXPECT_EQ(Prepared("TIMEP_100"), "50 %");
  EXPECT_EQ(Prepared("APPLICATION_TYPE"), "Pump Application");
  state.ApplicationCode = ApplicationCode::None;
  // Without an application the duty row is a bare "0" and the heading keeps the template's words.
  EXPECT_EQ(Prepared("TIMEP_100"), "0");
  EXPECT_EQ(Prepared("APPLICATION_TYPE"), "Fan Application");
}

TEST_F(EstimationReportTest, InputValuesCarryCurrencyAndUnits) {
  // The currency stands before an amount and a unit after it. Decimals differ by field: two for
  // the price, none for the drive's cost and one for the others.
  const std::pair<const char*, const char*> table[] = {
      {"KWHR_FIELD", "$ 0.12"},   {"MTRHP_FIELD", "150.0 HP"},      {"MTREFF_FIELD", "95.0 %"},
      {"VFDEFF_FIELD", "97.0 %"}, {"INCENTIVE_FIELD", "10.0 $/HP"}, {"VFDCOST_FIELD", "$ 12,000"},
  };
  for (const auto& [name, expected] : table) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Prepared(name), expected);
  }
}

// The captions are the wizard's report page's; the rows are the page's, and a row the page does
// not have is left out.
TEST_F(EstimationReportTest, ShowsTheCaptionsAndThePagesRows) {
  // The numbers in the object names count list entries from 01. COMPARE_SYSTEM_03 is the third
  // cost, the outlet damper, and COMPARE_SYSTEM_02S the second savings row, the inlet vane.
  sources.page.costList = {{"Variable Speed Drive", "$ 9,000", 9000},
                           {"Inlet Vane", "$ 10,000", 10000},
                           {"Outlet Damper", "$ 40,000", 40000}};
  // Savings are the system's cost less the drive's, 40,000 - 9,000 = 31,000. The carbon figures
  // are the energy times 0.705, so 310,000 gives 218,550.
  sources.page.rows = {
      {"Outlet Damper",
       "$ 31,000",
       31000,
       "0.4 Years",
       false,
       "310,000",
       "218,550",
       310000,
       218550,
       {PaybackKind::Years, 0.4}},
      {"Inlet Vane", "$ 1,000", 1000, "1.2 Years", false, "10,000", "7,050", 10000, 7050, {PaybackKind::Years, 1.2}}};
  sources.page.weightLabel = "(Lbs)";
  const std::pair<const char*, const char*> texts[] = {
      {"HDR02", "Annual Energy Cost:"},
      {"PAGELBL02", "Page:"},
      {"FLD01", "Cost per kWh :"},
      {"CFP_WEIGHT", "(Lbs)"},
      {"COMPARE_SYSTEM_03", "Outlet Damper :"},
      {"COMPARE_SYSTEM_03C", "$ 40,000"},
      {"COMPARE_SYSTEM_02S", "Inlet Vane :"},
      {"COMPARE_SYSTEM_02CS", "$ 1,000"},
      {"ENERGY_02CS", "10,000"},
      {"ENERGY_02CFP", "7,050"},
      {"SYSTEM_02_PAYBACK", "1.2 Years"},
      {"HDR05", "Flow (%)"},
  };
  for (const auto& [name, expected] : texts) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Prepared(name), expected);
    EXPECT_TRUE(Visible(name));
  }
  // Three costs and two savings rows leave these objects without an entry. Their texts are emptied
  // as well as hidden, although the template has words for some, such as COMPARE_SYSTEM_06.
  for (const char* hidden : {"COMPARE_SYSTEM_04", "COMPARE_SYSTEM_04C", "COMPARE_SYSTEM_06", "COMPARE_SYSTEM_03S",
                             "COMPARE_SYSTEM_05CS", "ENERGY_03CS", "ENERGY_05CFP", "SYSTEM_03_PAYBACK"}) {
    SCOPED_TRACE(hidden);
    EXPECT_FALSE(Visible(hidden));
    EXPECT_EQ(Prepared(hidden), "");
  }
}

TEST_F(EstimationReportTest, TheStaticShareLineIsThePagesLine) {
  EXPECT_EQ(Prepared("STATIC_SHARE_NOTE"), "") << "no words without a static share";
  EXPECT_FALSE(Visible("STATIC_SHARE_NOTE"));
  // Only the sentence is set and not the share itself, so the line's visibility follows the words.
  sources.page.staticShareNote = "VFD figures include a static head of 40 %";
  EXPECT_TRUE(Visible("STATIC_SHARE_NOTE"));
  EXPECT_EQ(Prepared("STATIC_SHARE_NOTE"), "VFD figures include a static head of 40 %");
}

// The page's warnings, one a line, in small print; the terms' line turns small print too when it
// names more than the static share.
TEST_F(EstimationReportTest, TheWarningsAreThePagesWarnings) {
  EXPECT_EQ(Prepared("SYSTEM_WARNINGS_NOTE"), "") << "no words without a warning";
  EXPECT_FALSE(Visible("SYSTEM_WARNINGS_NOTE"));
  sources.page.warnings = {
      "At 20 % flow the drive stays at its minimum speed of 30 %; the rest of the flow is bypassed.",
      "Custom control curves do not follow the static share; compare them with care."};
  EXPECT_TRUE(Visible("SYSTEM_WARNINGS_NOTE"));
  // A line break stands between the warnings and none after the last.
  EXPECT_EQ(Prepared("SYSTEM_WARNINGS_NOTE"),
            "At 20 % flow the drive stays at its minimum speed of 30 %; the rest of the flow is bypassed.\n"
            "Custom control curves do not follow the static share; compare them with care.");
  // Prepares the report again on each call, so the font belongs to the values set just before.
  const auto fontOfTerms = [this] {
    report_ = report.Prepare(state, sources);
    return report_.Find("STATIC_SHARE_NOTE")->font.sizePt;
  };
  sources.page.staticShareNote = "VFD figures include a static head of 40 %";
  sources.page.staticShare = 40;
  EXPECT_EQ(fontOfTerms(), 10);
  // The sentence stays the same here, so the smaller print follows the page's values and not the
  // length of the text.
  sources.page.motorLoad = 80;
  EXPECT_EQ(fontOfTerms(), 8);
}

TEST_F(EstimationReportTest, MissingPicturesAreHiddenAndPresentOnesShown) {
  // The second graph is left out on purpose, to show that each picture is judged by its own file.
  Touch(folder / "FVXGRAPH1.svg");
  Touch(folder / "FVXGRAPH3.svg");
  PreparedReport prepared = report.Prepare(state, sources);
  EXPECT_TRUE(prepared.Find("ENERGY_PICTURE1")->visible);
  EXPECT_EQ(prepared.Find("ENERGY_PICTURE1")->pictureFile, (folder / "FVXGRAPH1.svg").string());
  EXPECT_FALSE(prepared.Find("ENERGY_PICTURE2")->visible);
  EXPECT_TRUE(prepared.Find("ENERGY_PICTURE3")->visible);

  // The file does not exist yet. That matters only once a custom logo is asked for, and the logo
  // returns as soon as the file is there, because each Prepare looks again.
  state.LogoFileName = (folder / "deleted.png").string();
  EXPECT_TRUE(Visible("COMPANY_LOGO_FIELD")) << "without a custom logo the field keeps its template state";
  state.UseCustomLogo = true;
  EXPECT_FALSE(Visible("COMPANY_LOGO_FIELD"));
  Touch(folder / "deleted.png");
  EXPECT_TRUE(Visible("COMPANY_LOGO_FIELD"));

  state.ShowReportTitle = false;
  EXPECT_FALSE(Visible("MAIN_LOGO"));
}

// Graphs the run draws onto the pages need no picture file: each shows under its picture's name.
TEST_F(EstimationReportTest, DrawnGraphsAreShownWithoutTheirFiles) {
  // The test's folder is empty, so a visible picture can only be due to this flag.
  sources.graphsDrawn = true;
  PreparedReport prepared = report.Prepare(state, sources);
  for (int number = 1; number <= 3; ++number) {
    SCOPED_TRACE(number);
    const ReportObject* picture = prepared.Find("ENERGY_PICTURE" + std::to_string(number));
    EXPECT_TRUE(picture->visible);
    EXPECT_EQ(picture->pictureFile, (folder / ("FVXGRAPH" + std::to_string(number) + ".svg")).string());
  }
}

TEST_F(EstimationReportTest, CarbonSentenceNamesTheChosenSourceAndFactor) {
  // The fourth source takes its name from this caption, and the sentence below shows it without
  // the last word.
  sources.carbonSourceCaptions[3] = "Hydro & Wind Farm";
  const struct {
    int source;
    const char* weight;
    const char* expected;
  } table[] = {
      {0, "Lbs",
       "Carbon Dioxide (CO2) savings estimation based on electricity produced from Coal at 0.705 Lbs of CO2/kWh"},
      {1, "Kg",
       "Carbon Dioxide (CO2) savings estimation based on electricity produced from Natural Gas at 0.419 Kg of CO2/kWh"},
      {2, "Lbs",
       "Carbon Dioxide (CO2) savings estimation based on electricity produced from Oil at 0.550 Lbs of CO2/kWh"},
      {3, "Lbs",
       "Carbon Dioxide (CO2) savings estimation based on electricity produced from Hydro & Wind at 1.250 Lbs of "
       "CO2/kWh"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.source);
    sources.carbonSource = row.source;
    // The unit only changes the wording: the factor stays 0.419 with "Kg". Factors are printed
    // with three decimals, so 0.55 becomes 0.550.
    sources.weightUnitCaption = row.weight;
    EXPECT_EQ(Prepared("CO2SAVINGSLABEL"), row.expected);
  }
}

TEST_F(EstimationReportTest, FooterCarriesTitleAndPageNumbers) {
  EXPECT_EQ(Prepared("PRINT_TITLE_FIELD"), "Brennivaldatronics Ferravix");
  EXPECT_EQ(Prepared("PRINT_TITLE_FIELD2"), "Brennivaldatronics Ferravix");
  // Page 1 and page 2 each have their own object for this. The template's "[Page#]/2" is expected
  // to be replaced by the number of the page it stands on.
  EXPECT_EQ(Prepared("Memo4"), "1/2");
  EXPECT_EQ(Prepared("Memo32"), "2/2");
}

TEST_F(EstimationReportTest, SetupTextsAndProjectName) {
  sources.companyInfo = "Drives Inc.\r\nLine 2\r\n";
  sources.preparedBy = "Ann";
  sources.customer.projectName = "Q-17 \"North\"";
  // The company's text keeps its CR LF, unlike the customer block, whose lines are joined with LF
  // alone.
  EXPECT_EQ(Prepared("COMPANY_INFO_FIELD"), "Drives Inc.\r\nLine 2\r\n");
  EXPECT_EQ(Prepared("PREPBY_INFO_FIELD"), "Ann");
  EXPECT_EQ(Prepared("PROJECT_NO_FIELD"), "Q-17 \"North\"");
}

// A PDF viewer and the printer queue show these instead of the pages.
TEST_F(EstimationReportTest, DocumentPropertiesNameTheProjectAndWhoPreparedIt) {
  struct Case {
    const char* what;
    const char* projectName;
    const char* preparedBy;
    const char* companyInfo;
    const char* title;
    const char* author;
  };
  // The title is the project name without outer blanks, or the program's name when nothing is
  // left. The author is the first line of the preparer's text; if that text is blank, the first
  // line of the company's is taken, and without either the author stays empty.
  const Case cases[] = {
      {"project and preparer", "Boiler house fan", "Ann Smith\r\nSales", "Drives Inc.", "Boiler house fan",
       "Ann Smith"},
      {"blank project name", "   ", "Ann", "", "Brennivaldatronics Ferravix", "Ann"},
      {"no preparer: the company", "Q-17", "\r\n  \r\n", "  Drives Inc.\r\nLine 2", "Q-17", "Drives Inc."},
      {"neither", "Q-17", "", "", "Q-17", ""},
      {"non-ASCII kept", " Ölmühle Å ", "Jürgen O'Brien", "", "Ölmühle Å", "Jürgen O'Brien"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sources.customer.projectName = c.projectName;
    sources.preparedBy = c.preparedBy;
    sources.companyInfo = c.companyInfo;
    const DocumentProperties properties = report.Prepare(state, sources).properties;
    EXPECT_EQ(properties.title, c.title);
    EXPECT_EQ(properties.author, c.author);
    EXPECT_EQ(properties.creator, "Brennivaldatronics Ferravix 1.03.00");
  }
  // An empty name has to fall back just like the blank one in the table.
  sources.customer.projectName.clear();
  EXPECT_EQ(report.Prepare(state, sources).properties.title, "Brennivaldatronics Ferravix");
}

}  // namespace
}  // namespace fvx
