#include "app/SummaryCommand.h"

#include <QCoreApplication>

#include <fstream>
#include <iostream>
#include <optional>

#include "app/SummaryJson.h"
#include "app/SummaryText.h"
#include "app/UsageError.h"
#include "core/summary/PlantSummary.h"
#include "core/summary/PlantSummaryCsv.h"
#include "core/summary/ProjectFinder.h"
#include "platform/PlantSummaryRun.h"

namespace fvx {
namespace {

int ExitStatus(bool pathProblem, const PlantSummary& summary) {
  if (pathProblem) return SummaryCommand::PathProblem;
  bool corrected = false;
  for (const SummaryRow& row : summary.Rows()) {
    if (!Estimated(row.status)) return SummaryCommand::NotEstimated;
    corrected = corrected || row.status == SummaryStatus::OpenedWithCorrections;
  }
  return corrected ? SummaryCommand::Corrected : 0;
}

void ReportMessages(const ProjectOutcome& outcome) {
  for (const std::string& message : outcome.messages) {
    std::cerr << TerminalText(outcome.path) << ": " << message << '\n';
  }
}

}  // namespace

SummaryCommand::SummaryCommand(QCommandLineParser& parser)
    : parser_(parser),
      summary_(QStringLiteral("summary"),
               QStringLiteral("Estimate every project file in the PATHs (files, or folders searched with their "
                              "subfolders) and print one row per project with the totals per currency. Exit "
                              "status 0 when every project was estimated cleanly, 2 when a path is missing or a "
                              "folder unreadable or no project was found, 3 when some project was not "
                              "estimated, 4 when every project was estimated but some opened with "
                              "corrections.")),
      csv_(QStringLiteral("csv"), QStringLiteral("With --summary: print the summary as CSV.")),
      sort_(QStringLiteral("sort"),
            QStringLiteral("With --summary: order the projects by KEY: payback (against each project's best saving, "
                           "soonest first) or path (the default)."),
            QStringLiteral("KEY")) {
  parser.addOption(summary_);
  parser.addOption(csv_);
  parser.addOption(sort_);
}

bool SummaryCommand::Requested() const {
  return parser_.isSet(summary_) || parser_.isSet(csv_) || parser_.isSet(sort_);
}

int SummaryCommand::Run(int& argc, char** argv, const std::vector<std::string>& paths) const {
  QCoreApplication application(argc, argv);
  const QString key = parser_.value(sort_);
  const char* mistake =
      !parser_.isSet(summary_) ? (parser_.isSet(csv_) ? "--csv goes with --summary" : "--sort goes with --summary")
      : paths.empty()          ? "--summary needs a file or folder"
      : parser_.isSet(csv_) && parser_.isSet(QStringLiteral("json")) ? "--csv and --json exclude each other"
      : parser_.isSet(sort_) && key != QStringLiteral("payback") && key != QStringLiteral("path")
          ? "--sort takes payback or path"
          : nullptr;
  if (mistake) {
    PrintUsageError(std::cerr, mistake);
    return 1;
  }
  const Format format = parser_.isSet(csv_)                     ? Format::Csv
                        : parser_.isSet(QStringLiteral("json")) ? Format::Json
                                                                : Format::Text;
  return Summarize(paths, format, std::cout, key == QStringLiteral("payback") ? Order::Payback : Order::Paths);
}

int SummaryCommand::Summarize(const std::vector<std::string>& paths, Format format, std::ostream& out, Order order) {
  const PlantSummaryRun run;
  if (!run.StoreNotice().empty()) std::cerr << "Warning: " << run.StoreNotice() << '\n';
  for (const std::string& message : run.StartupMessages()) std::cerr << message << '\n';
  FoundProjects found = FindProjects(paths);
  for (const std::string& problem : found.problems) std::cerr << "Error: " << TerminalText(problem) << '\n';
  if (found.files.empty() && found.problems.empty()) std::cerr << "Error: no project file was found.\n";
  PlantSummary summary(run.ShownSeparators());
  summary.Reserve(found.files.size());
  const bool nothingFound = found.files.empty();
  std::optional<SummaryJsonWriter> json;
  if (format == Format::Json) json.emplace(out);
  // Sorted JSON keeps the projects until all are in; in path order each is written as it comes.
  const bool sorted = order == Order::Payback;
  std::vector<ProjectOutcome> kept;
  run.Estimate(std::move(found.files), PlantSummaryRun::AllCores(), [&](ProjectOutcome&& outcome) {
    ReportMessages(outcome);
    summary.Add(outcome);
    if (json && sorted) kept.push_back(std::move(outcome));
    if (json && !sorted) json->Project(outcome);
    return true;
  });
  if (sorted) {
    const std::vector<std::size_t> placed = summary.SortByBestPayback();
    if (json) {
      for (std::size_t from : placed) json->Project(kept[from]);
    }
  }
  switch (format) {
    case Format::Json: json->Finish(summary); break;
    case Format::Csv: WritePlantSummaryCsv(summary, out); break;
    case Format::Text: PrintSummaryText(summary, out); break;
  }
  out.flush();
  return ExitStatus(!found.problems.empty() || nothingFound, summary);
}

}  // namespace fvx
