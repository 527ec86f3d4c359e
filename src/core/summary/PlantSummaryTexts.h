/*
 * Declares the plant summary window's text table and gives its keys readable names, so that code
 * can ask for a text by constant instead of by a bare numbered string.
 */
#pragma once
// The plant summary window's string table and its keys.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& PlantSummaryTexts();

namespace summary_text {
// A constant and its table entry are joined only by the spelling of the key. The compiler does not
// notice a mismatch, so renumbering or removing a key has to be done here and in the table
// together.
inline constexpr const char* MenuItem = "IDS_0";
inline constexpr const char* Caption = "IDS_1";
inline constexpr const char* ChooseFolder = "IDS_2";
inline constexpr const char* ChooseFiles = "IDS_3";
inline constexpr const char* ExportCsv = "IDS_4";
inline constexpr const char* SavePdf = "IDS_5";
inline constexpr const char* Print = "IDS_6";
inline constexpr const char* Close = "IDS_7";
inline constexpr const char* Cancel = "IDS_8";
inline constexpr const char* Searching = "IDS_9";
inline constexpr const char* Estimated = "IDS_10";
inline constexpr const char* Cancelled = "IDS_11";
// This text ends in a colon and a space, leaving room for a detail after it.
inline constexpr const char* NotSaved = "IDS_12";
inline constexpr const char* CsvFilter = "IDS_13";
inline constexpr const char* PdfFilter = "IDS_14";
inline constexpr const char* ProjectFilter = "IDS_15";
inline constexpr const char* NotEstimated = "IDS_16";
inline constexpr const char* FilterStatus = "IDS_17";
inline constexpr const char* FilterPayback = "IDS_18";
inline constexpr const char* FilterSaving = "IDS_19";
inline constexpr const char* FilterSite = "IDS_20";
inline constexpr const char* ProjectsTab = "IDS_21";
inline constexpr const char* PortfolioTab = "IDS_22";
inline constexpr const char* AllRows = "IDS_23";
inline constexpr const char* SavingPdf = "IDS_24";
inline constexpr const char* Printing = "IDS_25";
inline constexpr const char* NotPrinted = "IDS_26";
inline constexpr const char* NoPortfolio = "IDS_27";
}  // namespace summary_text

}  // namespace fvx
