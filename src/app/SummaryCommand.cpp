/*
 * Estimates many projects in one run and writes their summary as text, CSV, JSON or PDF. Run turns
 * the command line into Options, with Mistake reporting the first contradiction, and Summarize
 * does the work. There `prepare` turns an outcome into its row and JSON text, and `deliver` adds
 * it to the summary or stops the run. JSON in path order is written while projects still arrive;
 * every other output waits for the end. The exit status is worked out from the finished summary,
 * so it must be taken before the rows are cleared.
 */
#include "app/SummaryCommand.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/HeadlessProject.h"
#include "app/StopSignals.h"
#include "app/SummaryJson.h"
#include "app/SummaryText.h"
#include "app/UsageError.h"
#include "core/files/OutputTarget.h"
#include "core/summary/PlantSummary.h"
#include "core/summary/PlantSummaryCsv.h"
#include "core/summary/ProjectFinder.h"
#include "platform/PlantSummaryRun.h"
#include "render/PlantSummaryPages.h"

namespace fvx {
namespace {

// The order of the tests is the order of weight: a stopped run first, then a path problem, then a
// project not estimated, then corrections. With one missing path and one corrected project the
// result is PathProblem.
int ExitStatus(bool pathProblem, const PlantSummary& summary) {
  if (summary.PartialNote()) return SummaryCommand::Stopped;
  if (pathProblem) return SummaryCommand::PathProblem;
  bool corrected = false;
  for (const SummaryRow& row : summary.Rows()) {
    if (row.status == SummaryStatus::Copy) continue;  // its original says how it went
    // Returns at once, so one such row outweighs corrections found before or after it.
    if (!Estimated(row.status)) return SummaryCommand::NotEstimated;
    corrected = corrected || row.status == SummaryStatus::OpenedWithCorrections;
  }
  return corrected ? SummaryCommand::Corrected : 0;
}

// Output to a file or a pipe goes out a quarter megabyte at a time: written as it came, a summary's JSON
// would cost a system call every few kilobytes. A terminal keeps its own buffering.
void WriteStandardOutputInLargeBlocks() {
  static char block[1 << 18];  // never freed: the output is flushed at exit, after every destructor
  // The buffer can only be set before the stream is first used, so this has to run before anything
  // is printed.
  if (!::isatty(STDOUT_FILENO)) std::setvbuf(stdout, block, _IOFBF, sizeof block);
}

void ReportMessages(const ProjectOutcome& outcome) {
  for (const std::string& message : outcome.messages) {
    std::cerr << TerminalText(outcome.path) << ": " << message << '\n';
  }
}

}  // namespace

SummaryCommand::SummaryCommand(QCommandLineParser& parser)
    : parser_(parser),
      summary_(
          QStringLiteral("summary"),
          QStringLiteral(
              "Estimate every project file in the PATHs (files, or folders searched with their "
              "subfolders) and print one row per project with the totals per currency. Exit "
              "status 0 when every project was estimated cleanly, 2 when a path is missing or a "
              "folder unreadable or no project was found, 3 when some project was not "
              "estimated, 4 when every project was estimated but some opened with "
              "corrections, 5 when an interrupt (Ctrl-C) or TERM signal stopped it: the "
              "projects estimated before are written, marked partial, 6 when the --pdf file could not be written.")),
      csv_(QStringLiteral("csv"), QStringLiteral("With --summary: print the summary as CSV.")),
      sort_(QStringLiteral("sort"),
            QString::fromStdString("With --summary: order the projects by COLUMN, one of " + SortKeyNames() +
                                   " (the default). payback is against each project's best saving (its "
                                   "installed control's where it names one), Immediately first and Never "
                                   "last; money is ordered within each currency, motor power in kW."),
            QStringLiteral("COLUMN")),
      descending_(QStringLiteral("descending"), QStringLiteral("With --sort: the largest first.")),
      maxPayback_(QStringLiteral("max-payback"),
                  QStringLiteral("With --summary: only the projects that pay back within YEARS against their "
                                 "best saving (their installed control's where they name one), in the rows "
                                 "and the totals."),
                  QStringLiteral("YEARS")),
      pdf_(QStringLiteral("pdf"),
           QStringLiteral("With --summary: write the summary to FILE as a PDF instead of printing it: the totals and "
                          "the sites' subtotals first, then each site's projects, then the portfolio of each currency "
                          "(the yearly saving bought by the net investment, projects in the order they pay back)."),
           QStringLiteral("FILE")),
      allRows_(QStringLiteral("all-rows"),
               QStringLiteral("With --pdf: list every project in one list as well, after the sites.")) {
  // The same option members are later used to query the parser.
  for (const QCommandLineOption* option : {&summary_, &csv_, &sort_, &descending_, &maxPayback_, &pdf_, &allRows_}) {
    parser.addOption(*option);
  }
}

// True for an option that only goes with --summary as well, so that --csv alone arrives here and
// Mistake can say what it lacks.
bool SummaryCommand::Requested() const {
  return parser_.isSet(summary_) || parser_.isSet(csv_) || parser_.isSet(sort_) || parser_.isSet(descending_) ||
         parser_.isSet(maxPayback_) || parser_.isSet(pdf_) || parser_.isSet(allRows_);
}

// Returns the first mistake found, or nothing when the command line holds together. `options` is
// filled along the way, so after a mistake it is only partly set and must not be used.
std::optional<std::string> SummaryCommand::Mistake(const std::vector<std::string>& paths, Options& options) const {
  for (const QCommandLineOption* option : {&csv_, &sort_, &descending_, &maxPayback_, &pdf_, &allRows_}) {
    if (parser_.isSet(*option) && !parser_.isSet(summary_)) {
      return "--" + option->names().front().toStdString() + " goes with --summary";
    }
  }
  if (paths.empty()) return "--summary needs a file or folder";
  if (parser_.isSet(csv_) && parser_.isSet(QStringLiteral("json"))) return "--csv and --json exclude each other";
  if (parser_.isSet(pdf_) && (parser_.isSet(csv_) || parser_.isSet(QStringLiteral("json"))))
    return "--pdf excludes --csv and --json";
  if (parser_.isSet(allRows_) && !parser_.isSet(pdf_)) return "--all-rows goes with --pdf";
  options.pdfPath = parser_.value(pdf_).toStdString();
  if (parser_.isSet(pdf_) && options.pdfPath.empty()) return "--pdf needs a file name";
  options.allRows = parser_.isSet(allRows_);
  options.format = parser_.isSet(csv_)                     ? Format::Csv
                   : parser_.isSet(QStringLiteral("json")) ? Format::Json
                                                           : Format::Text;
  if (parser_.isSet(sort_)) options.sortKey = parser_.value(sort_).toStdString();
  // An empty summary is sorted just to learn whether the key is known; the result is thrown away.
  // The later sort in Summarize dereferences its result and depends on this check.
  if (!PlantSummary().SortBy(options.sortKey, true)) return "--sort takes one of " + SortKeyNames();
  if (parser_.isSet(descending_) && !parser_.isSet(sort_)) return "--descending goes with --sort";
  options.descending = parser_.isSet(descending_);
  if (parser_.isSet(maxPayback_)) {
    bool number = false;
    const double years = parser_.value(maxPayback_).toDouble(&number);
    // Written as a negation so that "nan", which compares false with everything, is turned away
    // along with negative numbers.
    if (!number || !(years >= 0)) return "--max-payback takes a number of years, 0 or more";
    options.filter.maxPaybackYears = years;
  }
  return std::nullopt;
}

int SummaryCommand::Run(int& argc, char** argv, const std::vector<std::string>& paths) const {
  // Pages are painted with fonts, which only a GUI application has.
  std::unique_ptr<QCoreApplication> application;
  // Only the PDF needs the GUI application, so the other formats run without any display platform.
  if (parser_.isSet(pdf_)) {
    HeadlessProject::ChooseOffscreenWithoutDisplay();
    application = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    application = std::make_unique<QCoreApplication>(argc, argv);
  }
  Options options;
  // Comes after the application object but before any project is looked for, so a wrong command
  // line reads no file.
  if (const auto mistake = Mistake(paths, options)) {
    PrintUsageError(std::cerr, *mistake);
    return 1;
  }
  WriteStandardOutputInLargeBlocks();
  return Summarize(paths, options, std::cout);
}

int SummaryCommand::Summarize(const std::vector<std::string>& paths, const Options& options, std::ostream& out) {
  const PlantSummaryRun run;
  if (!run.StoreNotice().empty()) std::cerr << "Warning: " << run.StoreNotice() << '\n';
  for (const std::string& message : run.StartupMessages()) std::cerr << message << '\n';
  FoundProjects found = FindProjects(paths);
  for (const std::string& problem : found.problems) std::cerr << "Error: " << TerminalText(problem) << '\n';
  if (found.files.empty() && found.problems.empty()) std::cerr << "Error: no project file was found.\n";
  PlantSummary summary(run.ShownSeparators());
  // Filter and roots are set before the first row arrives, because `deliver` already asks Shown
  // while the run goes on.
  summary.SetFilter(options.filter);
  summary.SetRoots(paths);
  summary.Reserve(found.files.size());
  // Noted now, as the list is moved into the run further down and can no longer be asked. The same
  // holds for `fileCount`.
  const bool nothingFound = found.files.empty();
  if (!options.pdfPath.empty()) {
    const OutputTarget target = ResolveOutputTarget(options.pdfPath);
    // The PDF may not replace one of the projects it summarizes. This is tested before estimating,
    // so a long run is not spent on a target that is refused anyway.
    const bool project = std::any_of(found.files.begin(), found.files.end(),
                                     [&](const std::string& file) { return SameFile(target.path, file); });
    if (target.refusal != OutputRefusal::None || project) {
      std::cerr << "Error: the summary was not written to " << TerminalText(options.pdfPath) << ": "
                << (project ? "it is a project being summarized" : RefusalReason(target.refusal)) << ".\n";
      return NotWritten;
    }
  }
  const std::size_t fileCount = found.files.size();
  // Ctrl-C stops the run: the projects estimated before are written out, marked partial. Once the
  // run is over, a signal ends the program again.
  std::optional<StopSignals> stop(std::in_place);
  std::optional<SummaryJsonWriter> json;
  if (options.format == Format::Json) json.emplace(out);
  // Each project's row and JSON are made on the thread that estimated it, and its page let go
  // there; a copy's again, once it is known. Sorted, the texts wait until all are in; in path
  // order each is written as it comes.
  const bool sorted = options.sortKey != "path" || options.descending;
  std::vector<std::string> kept;
  const auto prepare = [&](ProjectOutcome& outcome) {
    // The row and the JSON text are made while the outcome still has its page; only then is the
    // page released. Keeping the pages of all projects would hold far more memory than their
    // texts.
    outcome.row = DraftOf(outcome, paths);
    if (json) outcome.written = SummaryJsonWriter::ProjectText(outcome);
    outcome.page.reset();
  };
  const auto deliver = [&](ProjectOutcome&& outcome) {
    // An outcome that arrives after the signal is dropped whole: no messages, no row and no JSON,
    // so these three stay in step.
    if (stop->Stopped()) return false;
    ReportMessages(outcome);
    // What was made for it earlier did not yet know it was a copy, so row and text are made anew
    // before the row is added.
    if (outcome.status == SummaryStatus::Copy) prepare(outcome);
    // Moves the row away; from here on the row is read through summary.Rows().
    summary.Add(std::move(*outcome.row));
    if (!json) return true;
    if (sorted) {
      // One text is kept for each row, shown or not, so that an index into `kept` is the row's
      // place of arrival.
      kept.push_back(std::move(outcome.written));
    } else if (summary.Shown(summary.Rows().back())) {
      // The row just added is the last one, and the filter decides on it before its text is
      // written.
      json->Write(outcome.written);
      std::string().swap(outcome.written);  // written, it takes no room while its place waits
    }
    return true;
  };
  run.Estimate(std::move(found.files), PlantSummaryRun::AllCores(), deliver, prepare);
  // A signal that came after the last project changes nothing: with 40 files and 40 rows the
  // summary is complete, with 25 rows it is marked partial of 40.
  if (stop->Stopped() && summary.Rows().size() < fileCount) summary.SetPartial(fileCount);
  stop.reset();
  if (sorted) {
    // Entry r tells where the row now at r stood before sorting. If A, B, C arrived and `placed`
    // is 2, 0, 1, the texts are written as C, A, B. The flag passed means ascending, hence the
    // negation.
    const std::vector<std::size_t> placed = *summary.SortBy(options.sortKey, !options.descending);
    if (json) {
      for (std::size_t r = 0; r < placed.size(); ++r) {
        if (summary.Shown(summary.Rows()[r])) json->Write(kept[placed[r]]);
      }
    }
  }
  if (!options.pdfPath.empty()) {
    const SummaryPageTexts texts{"Plant Summary", run.ShortDate(), {}, run.ShownSeparators()};
    // A stopped run reaches this too, so the PDF then holds the projects estimated so far.
    if (!SavePlantSummaryPdf(summary, texts, options.pdfPath, {options.allRows, {}})) {
      std::cerr << "Error: the summary could not be written to " << TerminalText(options.pdfPath)
                << "; no file was made.\n";
      return NotWritten;
    }
  } else {
    switch (options.format) {
      // The projects' texts are out already; this adds what follows them, which needs the complete
      // summary.
      case Format::Json: json->Finish(summary); break;
      case Format::Csv: WritePlantSummaryCsv(summary, out); break;
      case Format::Text: PrintSummaryText(summary, out); break;
    }
  }
  // Pushes out what the stream still holds before the status is worked out.
  out.flush();
  // Finding no project counts as a path problem even when every path could be read.
  const int status = ExitStatus(!found.problems.empty() || nothingFound, summary);
  summary.Clear();  // sooner than one row after another at its end
  return status;
}

}  // namespace fvx
