#pragma once
// The report as pages of objects: the template before filling, the prepared report after it.
// Both pages are Letter with 10 mm margins; every object is placed on the page's one band,
// which starts 5 mm below the top margin.
#include <string>
#include <vector>

#include "core/report/ReportObject.h"

namespace fvx {

namespace report_page {
inline constexpr double WidthMm = 215.9;
inline constexpr double HeightMm = 279.4;
inline constexpr double MarginMm = 10.0;
inline constexpr double BandTopMm = 5.0;
inline constexpr double BandWidthMm = 195.9;
inline constexpr double BandHeightMm = 254.0;
// Where a band coordinate lands on the page.
inline constexpr double BandOriginXMm = MarginMm;
inline constexpr double BandOriginYMm = MarginMm + BandTopMm;
}  // namespace report_page

struct PreparedPage {
  std::vector<ReportObject> objects;
};

// What the document says about itself outside its pages: a PDF's title, author and creator, an
// HTML page's title and language (a BCP 47 tag), and the name of a print job in the printer's queue.
struct DocumentProperties {
  std::string title, author, creator, language;
};

struct PreparedReport {
  std::string description;
  DocumentProperties properties;
  std::vector<PreparedPage> pages;
  // The object of that name on any page; nullptr when there is none.
  const ReportObject* Find(const std::string& name) const;
  ReportObject* Find(const std::string& name);
};

}  // namespace fvx
