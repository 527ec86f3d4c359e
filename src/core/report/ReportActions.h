#pragma once
// The wizard's Report step as a model: the four actions (preview, print, export, e-mail), each
// first making the graph pictures and then preparing the report; the export format list.
#include <functional>
#include <string>

#include "core/forms/ComboBox.h"
#include "core/forms/Label.h"
#include "core/platform/Platform.h"
#include "core/report/EstimationReport.h"
#include "core/report/ExportFormat.h"
#include "core/report/ReportSources.h"

namespace fvx {

struct ProjectState;
class ReportOutput;

class ReportActions {
 public:
  // Writes the three graph pictures; 0 when all were written, else the number of the one that failed.
  using PictureMaker = std::function<int()>;
  using SourcesReader = std::function<ReportSources()>;

  ReportActions(ProjectState& state, const Platform& platform, ReportOutput& output, SourcesReader sources,
                PictureMaker makePictures);

  // Controls: the four link labels, their explanations, and the format list with its label.
  Label Label233, Label235, Label237, Label242;
  Label PreviewText, PrintText, ExportText, MailText;
  Label ExportLabel;
  ComboBox ExportSelection;
  std::string ExportSelectionHint;
  EstimationReport EnergyReport;
  // Told the path of each report the user had written, so the main window can say where it went.
  std::function<void(const std::string& path)> Written;

  // Each time the wizard is shown the list starts at its first format.
  void FormShow();
  void PreviewReport();
  void PrintReport();
  void ExportReport();
  void mailReport();

  // Prepares the report for `format` and writes it to `path` without asking anything: the
  // e-mail attachment and the headless export.
  bool ExportTo(ExportFormat format, const std::string& path);
  // Why the last ExportTo failed: the system's error number, 0 when the output gave none.
  int ExportError() const;
  // What to say when the last ExportTo failed: the failure, the file as `shownPath`, and the
  // system's cause when it gave one.
  std::string ExportFailedText(const std::string& shownPath) const;
  // Asks where to write the report in `format` and writes it there, saying so when it fails.
  // True when it was written.
  bool ExportChosen(ExportFormat format);
  // The report as it stands now, filled for every output but RTF.
  PreparedReport PrepareReport();

 private:
  bool MakePictures(bool forMail);
  void ShowError(const char* key);

  ProjectState& state_;
  Platform platform_;
  ReportOutput& output_;
  SourcesReader sources_;
  PictureMaker makePictures_;
};

// Why no report can be made when the run has no temporary folder of its own.
std::string NoTempDirMessage(const ProjectState& state);

// A local path as a file URL, every byte outside the unreserved set and "/" percent-encoded.
std::string FileUrl(const std::string& path);

}  // namespace fvx
