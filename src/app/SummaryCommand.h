#pragma once
// `ferravix --summary [--csv | --json | --pdf FILE [--all-rows]] [--sort COLUMN [--descending]] [--max-payback YEARS]
// PATH...`: every project file found in the paths estimated as `--estimate` does for it alone, one row each, then the
// totals per currency. The settings store is read, never written; the recent list is never touched.
#include <QCommandLineOption>
#include <QCommandLineParser>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/summary/SummaryFilter.h"

namespace fvx {

class SummaryCommand {
 public:
  enum class Format { Text, Csv, Json };
  // Exit statuses; when several apply, the first of these.
  static constexpr int Stopped = 5;       // an interrupt or TERM signal stopped the run; the output is partial
  static constexpr int PathProblem = 2;   // a path given is missing, a folder unreadable, or no project found
  static constexpr int NotEstimated = 3;  // some project was not estimated
  static constexpr int Corrected = 4;     // every project estimated, some opened with corrections
  static constexpr int NotWritten = 6;    // --pdf: the file could not be written, or was refused

  explicit SummaryCommand(QCommandLineParser& parser);
  bool Requested() const;
  int Run(int& argc, char** argv, const std::vector<std::string>& paths) const;
  struct Options {
    Format format = Format::Text;
    // The column the rows are ordered by (as SortKeyNames() names them); "path": as the paths were
    // given and searched.
    std::string sortKey = "path";
    bool descending = false;
    SummaryFilter filter;  // the projects written and totalled
    std::string pdfPath;   // the PDF written in place of the printed summary; empty: none
    bool allRows = false;  // the PDF lists every project in one list as well
  };
  static int Summarize(const std::vector<std::string>& paths, const Options& options, std::ostream& out);

 private:
  // What is wrong with the options given, in the words of the usage message; else they are read
  // into `options`.
  std::optional<std::string> Mistake(const std::vector<std::string>& paths, Options& options) const;

  const QCommandLineParser& parser_;
  QCommandLineOption summary_;
  QCommandLineOption csv_;
  QCommandLineOption sort_;
  QCommandLineOption descending_;
  QCommandLineOption maxPayback_;
  QCommandLineOption pdf_;
  QCommandLineOption allRows_;
};

}  // namespace fvx
