/*
 * Runs the report step's actions in a fixed order: the graph pictures first, then the report
 * prepared from freshly read sources, then the output. Preview, print and export stop when the
 * pictures fail. The mail action makes its pictures and then only opens the mail window. ExportTo
 * makes no pictures itself, so it relies on those already there, and ExportChosen wraps it with
 * the file dialog and the messages.
 */
#include "core/report/ReportActions.h"

#include <utility>

#include "core/files/FileDialogFolder.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Shell.h"
#include "core/platform/System.h"
#include "core/platform/Windows.h"
#include "core/report/ReportActionsTexts.h"
#include "core/report/ReportBaseName.h"
#include "core/report/ReportOutput.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

namespace t = report_actions_text;

std::string Text(const char* key) { return ReportActionsTexts().Text(key); }

// Plain character ranges keep the result independent of the locale, which isalnum would not.
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string NoTempDirMessage(const ProjectState& state) {
  const std::string problem =
      state.TempDirProblem.empty() ? "This run has no private temporary folder." : state.TempDirProblem;
  return problem + " The graph pictures and the report were not made.";
}

std::string FileUrl(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string url = "file://";
  // Bytes are read unsigned so that both hex indexes stay within 0 to 15; a negative char would
  // index before the digits. A blank, 0x20, becomes "%20".
  for (unsigned char c : path) {
    if (Unreserved(c)) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

ReportActions::ReportActions(ProjectState& state, const Platform& platform, ReportOutput& output, SourcesReader sources,
                             PictureMaker makePictures)
    : state_(state),
      platform_(platform),
      output_(output),
      sources_(std::move(sources)),
      makePictures_(std::move(makePictures)) {
  Label233.text = Text(t::PreviewAction);
  PreviewText.text = Text(t::PreviewText);
  Label235.text = Text(t::PrintAction);
  PrintText.text = Text(t::PrintText);
  Label237.text = Text(t::ExportAction);
  ExportText.text = Text(t::ExportText);
  Label242.text = Text(t::MailAction);
  MailText.text = Text(t::MailText);
  ExportLabel.text = Text(t::ExportFormatLabel);
  ExportSelectionHint = Text(t::ExportFormatHint);
  // Items go in by enum value, so the selected index can be turned straight into a format.
  for (int index = 0; index < ExportFormatCount; ++index)
    ExportSelection.items.push_back(ExportFormatItem(static_cast<ExportFormat>(index)));
  ExportSelection.itemIndex = 0;
}

void ReportActions::FormShow() { ExportSelection.itemIndex = 0; }

void ReportActions::ShowError(const char* key) {
  platform_.dialogs.Message(MessageKind::Error, Text(key), MessageButtons::Ok);
}

// The e-mail action words the message for its third picture without the blank before "!".
// Without a folder of its own the run writes no picture anywhere else.
bool ReportActions::MakePictures(bool forMail) {
  if (state_.TempDir.empty()) {
    platform_.dialogs.Message(MessageKind::Error, NoTempDirMessage(state_), MessageButtons::Ok);
    return false;
  }
  // Without a picture maker the result counts as 0, and the action goes on.
  int failed = makePictures_ ? makePictures_() : 0;
  if (failed == 0) return true;
  ShowError(forMail && failed == 3 ? t::MailPictureFailed : t::PicturesFailed);
  return false;
}

PreparedReport ReportActions::PrepareReport() { return EnergyReport.Prepare(state_, sources_()); }

void ReportActions::PreviewReport() {
  if (MakePictures(false)) output_.Preview(PrepareReport());
}

void ReportActions::PrintReport() {
  if (MakePictures(false)) output_.Print(PrepareReport());
}

bool ReportActions::ExportTo(ExportFormat format, const std::string& path) {
  // The flag covers this one preparation. Left set, a later preview or print would be prepared as
  // for RTF too. It can be cleared before the export because the report is already filled by then.
  EnergyReport.RtfExportActive = format == ExportFormat::Rtf;
  PreparedReport report = PrepareReport();
  EnergyReport.RtfExportActive = false;
  return output_.Export(format, report, path);
}

int ReportActions::ExportError() const { return output_.ExportError(); }

std::string ReportActions::ExportFailedText(const std::string& shownPath) const {
  std::string text = Text(t::ExportFailed) + " (" + shownPath + ")";
  if (const int cause = ExportError()) text += ": " + platform_.system.ErrorText(cause);
  return text;
}

void ReportActions::ExportReport() {
  // An index outside the list, such as -1 for no selection, falls back to PDF.
  if (MakePictures(false)) ExportChosen(ExportFormatByIndex(ExportSelection.itemIndex).value_or(ExportFormat::Pdf));
}

bool ReportActions::ExportChosen(ExportFormat format) {
  FileDialogRequest request;
  request.title = Text(t::ExportAction);
  request.filter = ExportFormatFilter(format);
  // Drops the dot, so ".pdf" is passed as "pdf".
  request.defaultExtension = ExportFormatExtension(format).substr(1);
  request.fileName = ReportBaseName(state_.ProjectFileName) + ExportFormatExtension(format);
  std::optional<std::string> path = AskForFile(FileDialogKind::Save, platform_, state_.ProjectFileName, request);
  // Without a path nothing is written and no error is shown; the caller sees the same false as
  // after a failed export.
  if (!path) return false;
  if (!ExportTo(format, *path)) {
    platform_.dialogs.Message(MessageKind::Error, ExportFailedText(*path), MessageButtons::Ok);
    return false;
  }
  // Reached only after a successful write, so a failed path is neither remembered nor announced.
  RememberFileFolder(platform_, *path);
  if (Written) Written(*path);
  // The shell takes a URL, so the path is encoded first; the other formats are not opened.
  if (format == ExportFormat::Rtf) platform_.shell.OpenUrl(FileUrl(*path));
  return true;
}

void ReportActions::mailReport() {
  if (MakePictures(true)) platform_.windows.ShowModal(WindowId::TEMAILREPORT);
}

}  // namespace fvx
