/*
 * Writes one project's report to a file without a window and turns each way of failing into an
 * exit status. Run checks the command line and creates the Qt application, then Export does the
 * work. Export refuses a bad output path before opening anything, opens the project, brings the
 * wizard's figures up to date, makes the graphs and hands both to ReportActions. Each step needs
 * the one before it, and the first failure ends the command with a message or the wizard's own
 * box.
 */
#include "app/ExportCommand.h"

#include <QGuiApplication>

#include <iostream>
#include <ostream>
#include <utility>

#include "app/HeadlessProject.h"
#include "app/UsageError.h"
#include "core/analysis/EnergyGraphs.h"
#include "core/files/OutputTarget.h"
#include "core/platform/System.h"
#include "core/report/ReportActions.h"
#include "core/report/ReportActionsTexts.h"
#include "core/report/ReportSourcesOf.h"
#include "core/shell/CommandLinePath.h"
#include "core/shell/EstimatePage.h"
#include "core/shell/ProgramModels.h"
#include "core/text/Utf8.h"
#include "render/GraphPictures.h"
#include "render/ReportFileOutput.h"

namespace fvx {
namespace {

// Why `path` may not take the report, checked before the project is opened so that nothing is
// written to it; empty when it may.
std::string RefusedOutput(const std::string& path, const std::string& project) {
  const OutputTarget target = ResolveOutputTarget(path);
  if (target.refusal != OutputRefusal::None) return RefusalReason(target.refusal);
  // The resolved path is compared, not the one typed, so another spelling of the project's own
  // path is caught too.
  return SameFile(target.path, project) ? "it is the project being read" : std::string();
}

bool OutputsRefused(ExportFormat format, const std::string& output, const std::string& project, std::ostream& err) {
  std::vector<std::string> paths{output};
  // The comparison relies on the order of ExportFormat: the image formats are Gif and those after
  // it. For them the second picture's path is checked as well, before either is written.
  if (format >= ExportFormat::Gif) paths.push_back(SecondPagePath(output));  // a picture per page
  for (const std::string& path : paths) {
    const std::string reason = RefusedOutput(path, project);
    if (reason.empty()) continue;
    err << "Error: the report was not written to " << NameEscaped(path) << ": " << reason << ".\n";
    return true;
  }
  return false;
}

}  // namespace

ExportCommand::ExportCommand(QCommandLineParser& parser)
    : parser_(parser),
      export_(QStringLiteral("export"),
              QStringLiteral("Write the project's report without a window, as FORMAT: pdf, rtf, html, gif, bmp, "
                             "jpeg or tiff. Image formats write the second page beside the first, as NAME_2."),
              QStringLiteral("FORMAT")),
      output_(QStringLiteral("output"),
              QStringLiteral("The file --export writes, or the copy of the project --duty writes."),
              QStringLiteral("PATH")) {
  parser.addOption(export_);
  parser.addOption(output_);
}

bool ExportCommand::Requested() const { return parser_.isSet(export_); }

int ExportCommand::Export(ExportFormat format, const std::string& output, const std::string& project,
                          std::ostream& err) {
  // Comes before HeadlessProject is made, so a refused path costs no start-up.
  if (OutputsRefused(format, output, project, err)) return NotWritten;
  HeadlessProject headless;
  // The report's graphs are drawn from the estimate, not read off the wizard's graph step.
  headless.LeaveGraphsUndrawn();
  if (!headless.OpenFanOrPump(project, "there is no report to write", err)) return NotLoaded;
  ProgramModels& models = headless.models();
  TFANFORM& wizard = models.fanform;
  // A duty cycle that does not total 100 ends the command here, before the estimation page is
  // reached and before any picture or report is made.
  if (!wizard.DutyTotalValid()) {
    wizard.PageControl1.activePageIndex = TFANFORM::PageSystem;
    wizard.DutyTotalValid();
    return DutyNot100;
  }
  // The Report page is reached through the estimation, which brings every figure up to date.
  wizard.PageControl1.activePageIndex = TFANFORM::PageEstimation;
  wizard.PageControl1Change();
  // Tested before the graphs, whose picture files are written for HTML. The rule holds for the
  // other formats too: without the folder they also end with NotWritten.
  if (models.state.TempDir.empty()) {
    err << "Error: " << NoTempDirMessage(models.state) << '\n';
    return NotWritten;
  }
  // The report's figures and graphs come from the project as read, not from the wizard's fields.
  const fvx::Estimate estimate = EstimateOf(OpenedProjectInputs(models));
  // HTML embeds the graph pictures' files; the other formats draw the graphs straight onto the pages.
  const bool pictureFiles = format == ExportFormat::Html;
  const ReportGraphs graphs = EnergyGraphsOf(estimate, models.state);
  // Both branches give the same result type, so the check and the hand-over below serve either.
  // Only one of them runs: files for HTML, drawings for the rest.
  GraphPicturesResult pictures =
      pictureFiles ? WriteGraphPictures(graphs, models.state) : DrawGraphs(graphs, models.state);
  if (!pictures.ok) {
    err << "Error: " << ReportActionsTexts().Text(report_actions_text::PicturesFailed) << '\n';
    return NotWritten;
  }
  // Takes over the drawings; `pictures` is not used after this.
  ReportFileOutput files(std::move(pictures.drawn));
  ReportActions report(models.state, models.platform, files,
                       [&] {
                         // Built when the report asks for its sources. The lambda refers to the
                         // locals of this function, so `report` must not outlive them.
                         ReportSources sources = ReportSourcesOf(estimate, models.document.Current(),
                                                                 models.multip.ShownTexts(), models.state);
                         sources.graphsDrawn = !pictureFiles;
                         return sources;
                       },
                       {});
  if (!report.ExportTo(format, output)) {
    err << "Error: " << report.ExportFailedText(NameEscaped(output)) << '\n';
    return NotWritten;
  }
  // The report is written by now, but the status can still be other than 0: incomplete figures
  // give NoFigures, and otherwise a replaced value gives ValueReplaced.
  return headless.FinishedStatus(estimate.complete);
}

int ExportCommand::Run(int& argc, char** argv, const std::vector<std::string>& files) const {
  // Must precede the application object, which picks its platform as it is constructed.
  HeadlessProject::ChooseOffscreenWithoutDisplay();
  QGuiApplication application(argc, argv);
  const std::string name = parser_.value(export_).toStdString();
  const std::optional<ExportFormat> format = ExportFormatByName(name);
  const std::string output = parser_.value(output_).toStdString();
  // The first problem in this order is the one reported: an unknown format hides a missing output,
  // and that hides a missing file. Past the check below, `format` holds a value and `files` is not
  // empty.
  const char* problem = !format          ? "--export takes pdf, rtf, html, gif, bmp, jpeg or tiff"
                        : output.empty() ? "--export needs --output PATH"
                        : files.empty()  ? "--export needs a project file"
                                         : nullptr;
  if (problem) {
    PrintUsageError(std::cerr, problem);
    return UsageError;
  }
  return Export(*format, output, CommandLinePath(files), std::cerr);
}

}  // namespace fvx
