#pragma once
// `ferravix --summary [--csv | --json] [--sort payback] PATH...`: every project file found in the paths
// estimated as `--estimate` does for it alone, one row each, then the totals per currency.
// The settings store is read, never written; the recent list is never touched.
#include <QCommandLineOption>
#include <QCommandLineParser>

#include <iosfwd>
#include <string>
#include <vector>

namespace fvx {

class SummaryCommand {
 public:
  enum class Format { Text, Csv, Json };
  // Exit statuses; when several apply, the first of these.
  static constexpr int PathProblem = 2;   // a path given is missing, a folder unreadable, or no project found
  static constexpr int NotEstimated = 3;  // some project was not estimated
  static constexpr int Corrected = 4;     // every project estimated, some opened with corrections

  explicit SummaryCommand(QCommandLineParser& parser);
  bool Requested() const;
  int Run(int& argc, char** argv, const std::vector<std::string>& paths) const;
  // How the rows are ordered: as the paths were given and searched, or by the payback against
  // each project's best saving, "Immediately" first and "Never" last.
  enum class Order { Paths, Payback };
  static int Summarize(const std::vector<std::string>& paths, Format format, std::ostream& out,
                       Order order = Order::Paths);

 private:
  const QCommandLineParser& parser_;
  QCommandLineOption summary_;
  QCommandLineOption csv_;
  QCommandLineOption sort_;
};

}  // namespace fvx
