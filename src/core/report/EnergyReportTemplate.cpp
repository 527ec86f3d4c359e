/*
 * Lays out the two report pages in code, before any project data is known. BuildTemplate creates
 * both pages and wraps each in a PageBuilder, and the Add functions append named objects at fixed
 * positions, section by section from the top down. The names are the keys by which the filling
 * finds its objects later, so renaming one here leaves its template text standing in the report.
 * The finished template is kept in one shared constant that callers copy and fill.
 */
#include "core/report/EnergyReportTemplate.h"

#include <string>
#include <utility>

namespace fvx {
namespace {

constexpr ReportFont Plain{10, false, false};
constexpr ReportFont Bold{10, true, false};
constexpr ReportFont BoldUnderlined{10, true, true};
constexpr ReportFont Heading{12, true, false};
constexpr ReportFont Small = ReportSmallFont;
// Small enough that the line of a long life with a rising price against a custom control (some
// 175 characters) stays inside the savings box.
constexpr ReportFont LifeLine{6, false, false};
// Shown in the value columns of the template only; filling replaces it in every normal run.
constexpr const char* Placeholder = "$ 0,000";

// 1 becomes "01" and 10 stays "10". The filling builds row names with the same padding and
// compares them exactly, so both sides must agree.
std::string TwoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

// Appends objects to one page in the order of the calls. It holds only a reference, so the page
// must outlive the builder and stay where it is. The callers here use a returned object at once,
// before the next one is appended.
class PageBuilder {
 public:
  explicit PageBuilder(PreparedPage& page) : page_(page) {}

  ReportObject& Text(std::string name, double left, double top, double width, double height, std::string text,
                     ReportFont font = Plain, TextAlign align = TextAlign::Left, bool autoWidth = false) {
    ReportObject& object = Add(std::move(name), ReportObjectKind::Text, left, top, width, height);
    object.text = std::move(text);
    object.font = font;
    object.align = align;
    object.autoWidth = autoWidth;
    return object;
  }
  // No file is set here; the filling supplies the path where a picture depends on the project.
  ReportObject& Picture(std::string name, double left, double top, double width, double height) {
    return Add(std::move(name), ReportObjectKind::Picture, left, top, width, height);
  }
  ReportObject& Frame(std::string name, double left, double top, double width, double height, Colour colour,
                      bool whiteFill) {
    ReportObject& object = Add(std::move(name), ReportObjectKind::Frame, left, top, width, height);
    object.lineColour = colour;
    object.filled = whiteFill;
    return object;
  }
  // A line is an object with no height, or no width when vertical; the direction is stored as
  // well, so a reader need not infer it from a zero size.
  void HorizontalLine(std::string name, double left, double top, double length, double widthPt) {
    Line(std::move(name), left, top, length, 0, widthPt).direction = LineDirection::Horizontal;
  }
  void VerticalLine(std::string name, double left, double top, double length, double widthPt) {
    Line(std::move(name), left, top, 0, length, widthPt).direction = LineDirection::Vertical;
  }

 private:
  ReportObject& Line(std::string name, double left, double top, double width, double height, double widthPt) {
    ReportObject& object = Add(std::move(name), ReportObjectKind::Line, left, top, width, height);
    object.lineWidthPt = widthPt;
    return object;
  }
  // The single place where objects enter the page. It sets only name, kind and box; whatever a
  // caller does not set afterwards keeps the default of ReportObject.
  ReportObject& Add(std::string name, ReportObjectKind kind, double left, double top, double width, double height) {
    ReportObject& object = page_.objects.emplace_back();
    object.name = std::move(name);
    object.kind = kind;
    object.left = left;
    object.top = top;
    object.width = width;
    object.height = height;
    return object;
  }
  PreparedPage& page_;
};

// Each silver frame is added before the text it surrounds, and that text is inset by about one
// unit. FRAME1 is filled white and spans 94 to 242, so it precedes the sections placed inside it:
// painted in list order, a later position would cover them.
void AddHeading(PageBuilder& page) {
  page.Picture("COMPANY_LOGO_FIELD", 3.0, 2.0, 65.9, 21.3);
  page.Text("COMPANY_INFO_FIELD", 3.0, 23.0, 66.0, 29.0, "Company Name");
  page.Picture("MAIN_LOGO", 89.0, 1.0, 104.8, 31.2).bannerPicture = true;
  page.Text("TO_Field", 3.0, 56.0, 9.0, 5.0, "To:", Bold, TextAlign::Left, true);
  page.Frame("SHAPE2", 13.2, 56.0, 72.0, 30.0, colours::Silver, false);
  page.Text("CUSTOMER_INFO_FIELD", 14.0, 57.0, 70.0, 28.0, "");
  page.Text("PREPARED_BY_FIELD", 93.0, 56.0, 24.0, 5.0, "Prepared by:", Bold, TextAlign::Left, true);
  page.Frame("PREPARED_BY_SHAPE", 118.6, 56.0, 72.0, 30.0, colours::Silver, false);
  page.Text("PREPBY_INFO_FIELD", 119.6, 57.0, 70.0, 28.0, "");
  page.Text("APPLICATION_TYPE", 2.0, 88.0, 37.0, 5.0, "Fan Application", Heading);
  page.Text("PROJECTNM01", 91.0, 88.0, 25.0, 5.0, "Project Name:", Bold, TextAlign::Right, true);
  page.Text("PROJECT_NO_FIELD", 117.0, 88.0, 32.0, 5.0, "-", Bold, TextAlign::Left, true);
  page.Frame("FRAME1", 0.5, 94.0, 194.5, 148.0, colours::Black, true);
}

void AddOperationData(PageBuilder& page) {
  page.Text("LBLAH01", 2.0, 95.5, 58.0, 5.0, "Total Annual Hours of Operation: ", Bold, TextAlign::Left, true);
  page.Text("HOURS_OF_OPERATION", 61.0, 95.5, 22.0, 5.0, "8736 Hours", Plain, TextAlign::Left, true);
  page.Text("HDR01", 2.0, 101.5, 89.0, 5.0, "Operation / Motor / VFD Data", BoldUnderlined);
  const char* captions[6] = {"Cost per kWh:",
                             "Motor Power:",
                             "Motor Efficiency:",
                             "Drive Efficiency:",
                             "Power Company Incentive:",
                             "Variable Frequency Drive Cost:"};
  // Paired with the captions by index: KWHR_FIELD belongs to "Cost per kWh:". Reordering one array
  // without the other puts figures beside the wrong label.
  const char* values[6] = {"KWHR_FIELD",   "MTRHP_FIELD",     "MTREFF_FIELD",
                           "VFDEFF_FIELD", "INCENTIVE_FIELD", "VFDCOST_FIELD"};
  for (int n = 0; n < 6; ++n) {
    // The sixth row starts at 138.5 and ends at 143.5, just above the cost heading at 145.5, so
    // there is no room for a seventh.
    double top = 108.5 + 6.0 * n;
    page.Text("FLD" + TwoDigits(n + 1), 2.0, top, 51.0, 5.0, captions[n]);
    page.Text(values[n], 54.0, top, 24.0, 5.0, Placeholder, Plain, TextAlign::Right);
  }
}

void AddDutyCycle(PageBuilder& page) {
  page.Text("HDR04", 103.0, 95.5, 76.0, 5.0, "Duty Cycle", BoldUnderlined);
  page.Text("HDR05", 103.0, 102.5, 19.0, 5.0, "% Flow", BoldUnderlined, TextAlign::Right);
  page.Text("HDR06", 128.0, 102.5, 21.0, 5.0, "Time (Hrs)", BoldUnderlined, TextAlign::Right);
  page.Text("HDR07", 156.0, 102.5, 16.0, 5.0, "Time (%)", BoldUnderlined, TextAlign::Right);
  // One row per flow step, five units apart: the last starts at 154.5 and ends at 159.5, above the
  // notes at 166. The percentage captions run from Memo17 to Memo26.
  for (int n = 0; n < 10; ++n) {
    double top = 109.5 + 5.0 * n;
    // The bare number serves both as the caption and as the name suffix: 80 gives "80%", TIMEH_80
    // and TIMEP_80, which the filling matches against the same ReportFlowSteps.
    std::string step = std::to_string(ReportFlowSteps[n]);
    page.Text("Memo" + std::to_string(17 + n), 111.0, top, 11.0, 5.0, step + "%", Plain, TextAlign::Right);
    page.Text("TIMEH_" + step, 138.0, top, 11.0, 5.0, "0", Plain, TextAlign::Right, true);
    page.Text("TIMEP_" + step, 160.0, top, 11.0, 5.0, "0", Plain, TextAlign::Right);
  }
}

// Under the duty cycle: the line that names the real-system terms the drive's figures include
// (one line of a static share alone; filling makes it small print, on two lines, when it names
// more), then the warnings on those figures; filling hides each when empty.
void AddRealSystemNotes(PageBuilder& page) {
  // The two boxes meet at 173 and the second ends at 183, just above the savings table's top line
  // at 184.5; a taller one would run into the table.
  page.Text("STATIC_SHARE_NOTE", 103.0, 166.0, 91.0, 7.0, "");
  page.Text("SYSTEM_WARNINGS_NOTE", 103.0, 173.0, 91.0, 10.0, "", Small);
}

void AddAnnualCosts(PageBuilder& page) {
  page.Text("HDR02", 2.0, 145.5, 76.0, 5.0, "Annual Energy Cost per Control Method", BoldUnderlined);
  const char* methods[6] = {"No Speed Control:",   "Variable Frequency Drive:", "Outlet Damper Control:",
                            "Inlet Vane Control:", "Custom Control 1:",         "Custom Control 2:"};
  for (int n = 0; n < 6; ++n) {
    // The sixth row ends at 183.5, one unit above the savings table.
    double top = 153.5 + 5.0 * n;
    // The name is shared by a pair: COMPARE_SYSTEM_01 holds the method and COMPARE_SYSTEM_01C its
    // cost. The savings rows use the same stem with S and CS, so a suffix must stay unique.
    std::string name = "COMPARE_SYSTEM_" + TwoDigits(n + 1);
    page.Text(name, 2.0, top, 51.0, 5.0, methods[n]);
    page.Text(name + "C", 54.0, top, 24.0, 5.0, Placeholder, Plain, TextAlign::Right);
  }
}

// Draws the box first, from 184.5 to 230, with a rule at 203 between column titles and rows. The
// lines are LINER1 to LINER9, and the filling recognises just one digit after LINER, so a tenth
// line would not be hidden with the others.
void AddSavingsTable(PageBuilder& page) {
  page.HorizontalLine("LINER1", 2.0, 184.5, 192.0, 2);
  page.VerticalLine("LINER2", 2.0, 184.5, 45.5, 2);
  page.HorizontalLine("LINER3", 2.0, 230.0, 192.0, 2);
  page.VerticalLine("LINER4", 194.0, 184.5, 45.5, 2);
  page.HorizontalLine("LINER5", 2.0, 203.0, 192.0, 2);
  const double separators[4] = {53.0, 86.0, 120.0, 155.0};
  // Gives LINER6 to LINER9; starting at 203 with length 27, they end exactly on the bottom line at
  // 230.
  for (int n = 0; n < 4; ++n) page.VerticalLine("LINER" + std::to_string(6 + n), separators[n], 203.0, 27.0, 1);

  page.Text("HDR03", 3.0, 187.0, 81.0, 6.0, "Annual Savings VFD Versus:", Heading);
  page.Text("Memo14", 3.0, 197.0, 29.0, 5.0, "Control Method", Bold);
  page.Text("Memo15", 55.0, 197.0, 29.0, 5.0, "Cost Savings", Bold, TextAlign::Right);
  // Two-line titles start at 193 with height 9 and one-line titles at 197 with height 5, so both
  // end at 202, just above the rule.
  page.Text("Memo2", 88.0, 193.0, 29.0, 9.0, "Energy\nSavings (kWh)", Bold, TextAlign::Right);
  page.Text("CFP_WEIGHT1", 122.5, 193.0, 16.0, 9.0, "CO2 \nSavings", Bold, TextAlign::Right);
  page.Text("CFP_WEIGHT", 138.5, 197.0, 13.0, 5.0, "(Lbs)", Bold, TextAlign::Right);
  page.Text("HDR08", 158.0, 193.0, 29.0, 9.0, "Payback Time\nVFD", Bold, TextAlign::Right);
  for (int n = 1; n <= 5; ++n) {
    // Rows start at 204, 209, 214, 219 and 224; the last ends at 229, one unit inside the box.
    // That is why there are five savings rows but six cost rows.
    double top = 204.0 + 5.0 * (n - 1);
    std::string row = TwoDigits(n);
    page.Text("COMPARE_SYSTEM_" + row + "S", 3.0, top, 47.0, 5.0, "No Speed Control:", Plain, TextAlign::Left, true);
    page.Text("COMPARE_SYSTEM_" + row + "CS", 55.0, top, 29.0, 5.0, Placeholder, Plain, TextAlign::Right);
    page.Text("ENERGY_" + row + "CS", 88.0, top, 29.0, 5.0, Placeholder, Plain, TextAlign::Right);
    page.Text("ENERGY_" + row + "CFP", 122.5, top, 29.0, 5.0, Placeholder, Plain, TextAlign::Right);
    page.Text("SYSTEM_" + row + "_PAYBACK", 158.0, top, 29.0, 5.0, Placeholder, Plain, TextAlign::Right);
  }
  // Ends at 28, leaving the rest of the strip from 29 to 194 to the line about the drive's life.
  page.Text("HDR09", 2.0, 230.5, 26.0, 5.0, "Includes Incentive", Small);
  // Beside it, shown only when the project gives the drive's life.
  page.Text("LIFE_MONEY_LINE", 29.0, 230.5, 165.0, 5.0, "", LifeLine).visible = false;
  page.Text("CO2SAVINGSLABEL", 2.0, 236.0, 192.0, 5.0, "Includes Company Incentive", Small);
}

// Names are passed in because the two pages use different ones for the same footer. It starts at
// 243, below the page frames, which end at 242.
void AddFooter(PageBuilder& page, const char* title, const char* pageLabel, const char* pageNumber,
               const char* disclaimer) {
  page.Text(title, 33.0, 243.0, 130.0, 5.0, "Filename", Bold, TextAlign::Center);
  page.Text(pageLabel, 168.0, 243.0, 15.1, 6.0, "Page:", Plain, TextAlign::Right);
  // The filling replaces "[Page#]" by the page's number, but "/2" is fixed text: it has to change
  // together with the number of pages in BuildTemplate.
  page.Text(pageNumber, 184.8, 243.0, 9.2, 6.0, "[Page#]/2");
  page.Text(disclaimer, 2.0, 249.0, 192.0, 4.0,
            "This Energy Estimation is based on available data, we assume no responsibility for the accuracy "
            "of the supplied data on this report.",
            Small, TextAlign::Center);
}

PreparedReport BuildTemplate() {
  PreparedReport report;
  report.description = "Standard Report";
  // Both pages exist before a builder refers to one. Adding a page later could move them and leave
  // a builder with a dangling reference.
  report.pages.resize(2);
  PageBuilder first(report.pages[0]);
  AddHeading(first);
  AddOperationData(first);
  AddDutyCycle(first);
  AddRealSystemNotes(first);
  AddAnnualCosts(first);
  AddSavingsTable(first);
  AddFooter(first, "PRINT_TITLE_FIELD", "Memo5", "Memo4", "Memo3");

  PageBuilder second(report.pages[1]);
  second.Frame("FRAME2", 0.0, 1.0, 196.0, 241.0, colours::Black, true);
  // The graphs are 75.5 high and 76 apart, so they end at 77.5, 153.5 and 229.5, with half a unit
  // between them and all inside FRAME2.
  const double tops[3] = {2.0, 78.0, 154.0};
  for (int n = 0; n < 3; ++n) second.Picture("ENERGY_PICTURE" + std::to_string(n + 1), 4.0, tops[n], 180.9, 75.5);
  AddFooter(second, "PRINT_TITLE_FIELD2", "PAGELBL02", "Memo32", "Memo1");
  return report;
}

}  // namespace

const PreparedReport& EnergyReportTemplate() {
  // Built on the first call, and by one thread only even if several arrive together, as the
  // language guarantees for a local static. Being constant, it cannot be altered by a report that
  // is being filled.
  static const PreparedReport report = BuildTemplate();
  return report;
}

}  // namespace fvx
