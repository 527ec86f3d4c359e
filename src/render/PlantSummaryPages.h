#pragma once
// The plant summary on paper: landscape pages of a table of the main columns, the header
// repeated on every page with the company logo, the title and the date, the totals after the
// last project, and the page number. The same painting serves the PDF file and the printer.
#include <string>

class QPagedPaintDevice;

namespace fvx {

class PlantSummary;

struct SummaryPageTexts {
  std::string title = "Plant Summary";
  std::string date;      // the day the summary was made, in the user's short form
  std::string logoPath;  // the company logo; none drawn when empty or unreadable
};

// Paints on a device already set to landscape; false when painting could not start.
bool PaintPlantSummary(const PlantSummary& summary, const SummaryPageTexts& texts, QPagedPaintDevice& device);
// A PDF file of Letter pages in landscape; false when it could not be written.
bool SavePlantSummaryPdf(const PlantSummary& summary, const SummaryPageTexts& texts, const std::string& path);

}  // namespace fvx
