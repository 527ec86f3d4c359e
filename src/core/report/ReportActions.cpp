#include "core/report/ReportActions.h"

#include <utility>

#include "core/platform/Dialogs.h"
#include "core/platform/Shell.h"
#include "core/platform/Windows.h"
#include "core/project/FileDialogFolder.h"
#include "core/project/ProjectState.h"
#include "core/report/ReportActionsTexts.h"
#include "core/report/ReportBaseName.h"
#include "core/report/ReportOutput.h"

namespace fvx {
namespace {

std::string Text(const char* key) { return ReportActionsTexts().Text(key); }

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string FileUrl(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string url = "file://";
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
    : state_(state), platform_(platform), output_(output), sources_(std::move(sources)),
      makePictures_(std::move(makePictures)) {
  Label233.text = Text("IDS_0");
  PreviewText.text = Text("IDS_1");
  Label235.text = Text("IDS_2");
  PrintText.text = Text("IDS_3");
  Label237.text = Text("IDS_4");
  ExportText.text = Text("IDS_5");
  Label242.text = Text("IDS_6");
  MailText.text = Text("IDS_7");
  ExportLabel.text = Text("IDS_8");
  ExportSelectionHint = Text("IDS_9");
  for (int index = 0; index < ExportFormatCount; ++index)
    ExportSelection.items.push_back(ExportFormatItem(static_cast<ExportFormat>(index)));
  ExportSelection.itemIndex = 0;
}

void ReportActions::FormShow() { ExportSelection.itemIndex = 0; }

void ReportActions::ShowError(const char* key) {
  platform_.dialogs.Message(MessageKind::Error, Text(key), MessageButtons::Ok);
}

// The e-mail action words the message for its third picture without the blank before "!".
bool ReportActions::MakePictures(bool forMail) {
  int failed = makePictures_ ? makePictures_() : 0;
  if (failed == 0) return true;
  ShowError(forMail && failed == 3 ? "IDS_12" : "IDS_11");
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
  EnergyReport.RtfExportActive = format == ExportFormat::Rtf;
  PreparedReport report = PrepareReport();
  EnergyReport.RtfExportActive = false;
  return output_.Export(format, report, path);
}

void ReportActions::ExportReport() {
  if (MakePictures(false)) ExportChosen(ExportFormatByIndex(ExportSelection.itemIndex).value_or(ExportFormat::Pdf));
}

bool ReportActions::ExportChosen(ExportFormat format) {
  FileDialogRequest request;
  request.title = Text("IDS_4");
  request.filter = ExportFormatFilter(format);
  request.defaultExtension = ExportFormatExtension(format).substr(1);
  request.fileName = ReportBaseName(state_.ProjectFileName) + ExportFormatExtension(format);
  std::optional<std::string> path = AskForFile(FileDialogKind::Save, platform_, state_.ProjectFileName, request);
  if (!path) return false;
  if (!ExportTo(format, *path)) {
    ShowError("IDS_13");
    return false;
  }
  RememberFileFolder(platform_, *path);
  if (Written) Written(*path);
  if (format == ExportFormat::Rtf) platform_.shell.OpenUrl(FileUrl(*path));
  return true;
}

void ReportActions::mailReport() {
  if (MakePictures(true)) platform_.windows.ShowModal(WindowId::TEMAILREPORT);
}

}  // namespace fvx
