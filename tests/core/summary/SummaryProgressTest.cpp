/*
 * Checks two short texts of the summary: the progress line, which counts rows by status against
 * the number of projects found, and the file name a save dialog proposes.
 */
#include "core/summary/SummaryProgress.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/summary/SummaryFileName.h"

namespace fvx {
namespace {

// Only the status is set, which is enough for the counts checked here.
std::vector<SummaryRow> Rows(std::initializer_list<SummaryStatus> statuses) {
  std::vector<SummaryRow> rows;
  for (const SummaryStatus status : statuses) {
    SummaryRow row;
    row.status = status;
    rows.push_back(row);
  }
  return rows;
}

// A project that was not estimated is never counted as estimated.
TEST(SummaryProgressTest, SaysHowManyWereEstimatedAndHowManyWereNot) {
  using S = SummaryStatus;
  // Projects found but without a row yet are not called "not estimated": with 2 rows of 1,500
  // found, one failed, the line says 1 estimated and 1 not. That part is left out when no row
  // failed.
  const struct {
    const char* name;
    std::vector<SummaryRow> rows;
    std::size_t found;
    Separators separators;
    const char* said;
  } cases[] = {
      {"all estimated", Rows({S::Ok, S::OpenedWithCorrections}), 2, {}, "2 / 2 projects estimated"},
      {"two failed",
       Rows({S::Ok, S::CoolingTower, S::Ok, S::DutyNot100}),
       4,
       {},
       "2 / 4 projects estimated, 2 not estimated"},
      {"still running", Rows({S::NotProjectFile, S::Ok}), 1500, {}, "1 / 1,500 projects estimated, 1 not estimated"},
      {"German grouping", Rows({S::Ok}), 1500, {',', '.'}, "1 / 1.500 projects estimated"},
      {"nothing yet", {}, 0, {}, "0 / 0 projects estimated"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SummaryProgress(c.rows, c.found, c.separators), c.said);
  }
}

TEST(SummaryProgressTest, TheSaveDialogsProposeTheCaptionInTheSummarizedFolder) {
  // A folder that exists, so the proposal lies inside it. The chosen files need not exist: the
  // first one's parent folder is used, and without paths the bare name remains.
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const struct {
    const char* name;
    std::vector<std::string> paths;
    std::string proposed;
  } cases[] = {
      {"a folder", {folder.string()}, (folder / "Plant Summary.csv").string()},
      {"chosen files", {"/plant/hall 2/fan.BFV", "/other/pump.BFV"}, "/plant/hall 2/Plant Summary.csv"},
      {"nothing summarized", {}, "Plant Summary.csv"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SummaryFileName(c.paths, "Plant Summary", "csv"), c.proposed);
  }
}

}  // namespace
}  // namespace fvx
