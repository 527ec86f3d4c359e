#include "render/export/ReportExporter.h"

#include <QSaveFile>
#include <functional>
#include <memory>
#include <vector>

#include "render/ReportPainter.h"
#include "render/ReportPictures.h"
#include "render/export/GifReportWriter.h"
#include "render/export/HtmlReportWriter.h"
#include "render/export/ImageReportWriter.h"
#include "render/export/PdfReportWriter.h"
#include "render/export/RtfReportWriter.h"

namespace fvx {
namespace {

using PageWriter = std::function<bool(const QImage&, QIODevice&)>;

PageWriter ImageWriterFor(ExportFormat format) {
  switch (format) {
    case ExportFormat::Gif: return WriteGifPage;
    case ExportFormat::Bmp:
      return [](const QImage& page, QIODevice& device) { return WriteImagePage(page, "bmp", device); };
    case ExportFormat::Jpeg:
      return [](const QImage& page, QIODevice& device) { return WriteImagePage(page, "jpeg", device); };
    case ExportFormat::Tiff:
      return [](const QImage& page, QIODevice& device) { return WriteImagePage(page, "tiff", device); };
    default: return {};
  }
}

bool WriteWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!write(file)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

// Both pages are written completely before either is renamed into place; when the first page
// cannot take its place, the second is dropped.
bool WritePages(const ReportPainter& painter, const PageWriter& writer, const std::string& path) {
  std::vector<std::unique_ptr<QSaveFile>> files;
  for (int page = 0; page < painter.PageCount(); ++page) {
    std::string pagePath = page == 0 ? path : SecondPagePath(path);
    auto& file = files.emplace_back(std::make_unique<QSaveFile>(QString::fromStdString(pagePath)));
    if (!file->open(QIODevice::WriteOnly) || !writer(painter.PageImage(page, ReportImageDpi), *file)) {
      for (auto& written : files) written->cancelWriting();
      return false;
    }
  }
  for (std::size_t page = 0; page < files.size(); ++page) {
    if (files[page]->commit()) continue;
    for (std::size_t rest = page + 1; rest < files.size(); ++rest) files[rest]->cancelWriting();
    return false;
  }
  return true;
}

}  // namespace

bool ExportPreparedReport(ExportFormat format, PreparedReport report, const std::string& path,
                          const DrawnGraphs& drawn) {
  ReportPictures pictures(report, drawn);
  ReportPainter painter(report, pictures);
  QString target = QString::fromStdString(path);
  switch (format) {
    case ExportFormat::Pdf:
      return WriteWhole(target, [&](QIODevice& device) { return WritePdfReport(painter, report.properties, device); });
    case ExportFormat::Rtf:
      return WriteWhole(target, [&](QIODevice& device) {
        QByteArray rtf = RtfReport(report, pictures);
        return device.write(rtf) == rtf.size();
      });
    case ExportFormat::Html:
      return WriteWhole(target, [&](QIODevice& device) {
        QByteArray html = HtmlReport(report, pictures);
        return device.write(html) == html.size();
      });
    default: return WritePages(painter, ImageWriterFor(format), path);
  }
}

}  // namespace fvx
