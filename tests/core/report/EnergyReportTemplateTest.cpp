/*
 * Pins down the layout of the report template before a report is filled in. One test looks up
 * chosen objects by name and compares position, size, font and text with a table, so a moved or
 * renamed object shows up there. The others check the template as a whole: unique names, objects
 * within the printable band, the number of objects on each page and the thickness of the savings
 * box lines.
 */
#include "core/report/EnergyReportTemplate.h"

#include <gtest/gtest.h>

#include <set>

namespace fvx {
namespace {

// One row of the layout table. Font, alignment and text are compared for text objects only. A null
// `text` leaves the text unchecked, whereas "" demands an empty one.
struct Expected {
  const char* name;
  ReportObjectKind kind;
  double left, top, width, height;
  double fontPt;
  bool bold, underline;
  TextAlign align;
  bool autoWidth;
  const char* text;
};

constexpr auto T = ReportObjectKind::Text;
constexpr auto L = TextAlign::Left;
constexpr auto R = TextAlign::Right;
constexpr auto C = TextAlign::Center;

TEST(EnergyReportTemplate, ObjectsSitWhereTheLayoutPutsThem) {
  const Expected table[] = {
      {"COMPANY_INFO_FIELD", T, 3.0, 23.0, 66.0, 29.0, 10, false, false, L, false, nullptr},
      {"TO_Field", T, 3.0, 56.0, 9.0, 5.0, 10, true, false, L, true, "To:"},
      {"APPLICATION_TYPE", T, 2.0, 88.0, 37.0, 5.0, 12, true, false, L, false, "Fan Application"},
      {"PROJECTNM01", T, 91.0, 88.0, 25.0, 5.0, 10, true, false, R, true, "Project Name:"},
      {"HDR01", T, 2.0, 101.5, 89.0, 5.0, 10, true, true, L, false, "Operation / Motor / VFD Data"},
      {"FLD06", T, 2.0, 138.5, 51.0, 5.0, 10, false, false, L, false, "Variable Frequency Drive Cost:"},
      {"VFDCOST_FIELD", T, 54.0, 138.5, 24.0, 5.0, 10, false, false, R, false, nullptr},
      {"Memo26", T, 111.0, 154.5, 11.0, 5.0, 10, false, false, R, false, "10%"},
      {"TIMEH_10", T, 138.0, 154.5, 11.0, 5.0, 10, false, false, R, true, nullptr},
      {"TIMEP_40", T, 160.0, 139.5, 11.0, 5.0, 10, false, false, R, false, nullptr},
      {"STATIC_SHARE_NOTE", T, 103.0, 166.0, 91.0, 7.0, 10, false, false, L, false, ""},
      {"SYSTEM_WARNINGS_NOTE", T, 103.0, 173.0, 91.0, 10.0, 8, false, false, L, false, ""},
      {"COMPARE_SYSTEM_06", T, 2.0, 178.5, 51.0, 5.0, 10, false, false, L, false, "Custom Control 2:"},
      {"Memo2", T, 88.0, 193.0, 29.0, 9.0, 10, true, false, R, false, "Energy\nSavings (kWh)"},
      {"SYSTEM_05_PAYBACK", T, 158.0, 224.0, 29.0, 5.0, 10, false, false, R, false, nullptr},
      {"HDR09", T, 2.0, 230.5, 26.0, 5.0, 8, false, false, L, false, "Includes Incentive"},
      {"PRINT_TITLE_FIELD2", T, 33.0, 243.0, 130.0, 5.0, 10, true, false, C, false, "Filename"},
      {"Memo32", T, 184.8, 243.0, 9.2, 6.0, 10, false, false, L, false, "[Page#]/2"},
      {"LINER4", ReportObjectKind::Line, 194.0, 184.5, 0, 45.5, 0, false, false, L, false, nullptr},
      {"ENERGY_PICTURE3", ReportObjectKind::Picture, 4.0, 154.0, 180.9, 75.5, 0, false, false, L, false, nullptr},
  };
  const PreparedReport& report = EnergyReportTemplate();
  for (const Expected& row : table) {
    SCOPED_TRACE(row.name);
    const ReportObject* object = report.Find(row.name);
    // Stops at a missing name, since the lines below use the pointer.
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->kind, row.kind);
    EXPECT_DOUBLE_EQ(object->left, row.left);
    EXPECT_DOUBLE_EQ(object->top, row.top);
    EXPECT_DOUBLE_EQ(object->width, row.width);
    EXPECT_DOUBLE_EQ(object->height, row.height);
    EXPECT_TRUE(object->visible);
    // Lines and pictures end here; the zeros and false values in the rest of their rows are only
    // fillers.
    if (row.kind != T) continue;
    EXPECT_DOUBLE_EQ(object->font.sizePt, row.fontPt);
    EXPECT_EQ(object->font.bold, row.bold);
    EXPECT_EQ(object->font.underline, row.underline);
    EXPECT_EQ(object->align, row.align);
    EXPECT_EQ(object->autoWidth, row.autoWidth);
    if (row.text) {
      EXPECT_EQ(object->text, row.text);
    }
  }
}

TEST(EnergyReportTemplate, TwoPagesOfUniquelyNamedObjectsInsideTheirBand) {
  const PreparedReport& report = EnergyReportTemplate();
  EXPECT_EQ(report.description, "Standard Report");
  ASSERT_EQ(report.pages.size(), 2u);
  // One set serves both pages, because Find takes a name without a page and a name used on each
  // would be ambiguous.
  std::set<std::string> names;
  for (const PreparedPage& page : report.pages) {
    for (const ReportObject& object : page.objects) {
      SCOPED_TRACE(object.name);
      EXPECT_TRUE(names.insert(object.name).second) << "duplicate";
      // The right edge may pass the band by 0.2 mm, the lower edge not at all.
      EXPECT_LE(object.left + object.width, report_page::BandWidthMm + 0.2);
      EXPECT_LE(object.top + object.height, report_page::BandHeightMm);
    }
  }
  // 13 heading objects, 15 operation data, 34 duty cycle, the real-system terms and warnings, 13
  // annual costs, 43 in the savings box and the life line under it, 4 footer objects on each
  // page, and the frame and three pictures of page 2.
  EXPECT_EQ(report.pages[0].objects.size(), 13u + 15 + 34 + 2 + 13 + 43 + 1 + 4);
  // The sums come to 125 objects on the first page and 8 on the second. Whoever adds an object to
  // the template has to raise the matching term.
  EXPECT_EQ(report.pages[1].objects.size(), 4u + 4);
}

TEST(EnergyReportTemplate, SavingsBoxLinesAreTwoPointExceptTheColumnSeparators) {
  const PreparedReport& report = EnergyReportTemplate();
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    const ReportObject* line = report.Find("LINER" + std::to_string(n));
    ASSERT_NE(line, nullptr);
    // LINER1 to LINER5 are 2 points thick and LINER6 to LINER9, the column separators, 1 point.
    EXPECT_DOUBLE_EQ(line->lineWidthPt, n <= 5 ? 2.0 : 1.0);
  }
}

}  // namespace
}  // namespace fvx
