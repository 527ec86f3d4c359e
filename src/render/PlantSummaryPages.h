#pragma once
// The plant summary on paper: landscape pages of a table of the main columns, in the order of
// its page plan (the totals, each site's projects, every project only when asked, the portfolio
// picture of each currency), the header repeated on every page with the company logo, the title,
// the date and the section, and the page number. The same painting serves the PDF file and the
// printer.
#include <functional>
#include <string>

#include "core/format/NumberFormat.h"

class QPagedPaintDevice;

namespace fvx {

class PlantSummary;

struct SummaryPageTexts {
  std::string title = "Plant Summary";
  std::string date;            // the day the summary was made, in the user's short form
  std::string logoPath;        // the company logo; none drawn when empty or unreadable
  Separators separators = {};  // of the picture's axis numbers
};

struct SummaryPaper {
  bool allRows = false;  // every project in one list as well
  // Told before each page the pages painted so far and how many there are; painting stops
  // before the next page when it answers false. Called on the thread that paints.
  std::function<bool(int painted, int pages)> progress;
};

// Paints on a device already set to landscape; false when painting could not start or was
// stopped.
bool PaintPlantSummary(const PlantSummary& summary, const SummaryPageTexts& texts, QPagedPaintDevice& device,
                       const SummaryPaper& paper = {});
// A PDF file of Letter pages in landscape, written whole or not at all; false when it could not be
// written or painting was stopped. Painting it needs no window: any thread may.
bool SavePlantSummaryPdf(const PlantSummary& summary, const SummaryPageTexts& texts, const std::string& path,
                         const SummaryPaper& paper = {});

}  // namespace fvx
