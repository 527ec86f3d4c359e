/*
 * Turns a prepared report into files: one for PDF, RTF and HTML, one per page for the image
 * formats. The format chooses a writer, the writer fills a memory buffer, and once all the bytes
 * of the export exist they go to ReplaceFilesTogether in one call. A writer's failure ends the
 * export as EIO before that call; otherwise its result is the result of the export.
 */
#include "render/export/ReportExporter.h"

#include <QBuffer>
#include <cerrno>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/files/AtomicFile.h"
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
    // Document formats get an empty function, which would throw when called; WritePreparedReport
    // deals with them before it comes here.
    default: return {};
  }
}

// The bytes of a file are made in memory first: the files are then written whole or not at all.
std::optional<QByteArray> Rendered(const std::function<bool(QIODevice&)>& write) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // On failure the bytes already put into the buffer are dropped, so a partly encoded file never
  // gets further.
  if (!write(buffer)) return std::nullopt;
  buffer.close();
  return bytes;
}

int WriteFiles(const std::vector<std::pair<std::string, QByteArray>>& files) {
  std::vector<FileContents> contents;
  for (const auto& [path, bytes] : files) {
    // The view copies nothing and points into the byte arrays of `files`, which therefore have to
    // live until the replacement returns.
    contents.push_back({path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))});
  }
  return ReplaceFilesTogether(contents);
}

int WriteWhole(const std::string& path, const std::function<bool(QIODevice&)>& write) {
  std::optional<QByteArray> bytes = Rendered(write);
  return bytes ? WriteFiles({{path, *bytes}}) : EIO;
}

// Every page is drawn before any file changes, and the pages take their places together.
int WritePages(const ReportPainter& painter, const PageWriter& writer, const std::string& path) {
  std::vector<std::pair<std::string, QByteArray>> files;
  for (int page = 0; page < painter.PageCount(); ++page) {
    const QImage picture = painter.PageImage(page, ReportImageDpi);
    std::optional<QByteArray> bytes = Rendered([&](QIODevice& device) { return writer(picture, device); });
    // The pages before the failed one exist only in `files`, so returning here leaves the disk as
    // it was.
    if (!bytes) return EIO;
    files.emplace_back(page == 0 ? path : SecondPagePath(path), std::move(*bytes));
  }
  return WriteFiles(files);
}

}  // namespace

int WritePreparedReport(ExportFormat format, PreparedReport report, const std::string& path, const DrawnGraphs& drawn) {
  // The painter draws with `pictures`, so it is declared after it and destroyed before it. The
  // lambdas below hold references to these locals, which is enough because WriteWhole calls them
  // before it returns.
  ReportPictures pictures(report, drawn);
  ReportPainter painter(report, pictures);
  switch (format) {
    case ExportFormat::Pdf:
      return WriteWhole(path, [&](QIODevice& device) { return WritePdfReport(painter, report.properties, device); });
    case ExportFormat::Rtf:
      return WriteWhole(path, [&](QIODevice& device) {
        QByteArray rtf = RtfReport(report, pictures);
        // A short write counts as a failure too, hence the comparison with the full size.
        return device.write(rtf) == rtf.size();
      });
    case ExportFormat::Html:
      return WriteWhole(path, [&](QIODevice& device) {
        QByteArray html = HtmlReport(report, pictures);
        return device.write(html) == html.size();
      });
    default: return WritePages(painter, ImageWriterFor(format), path);
  }
}

bool ExportPreparedReport(ExportFormat format, PreparedReport report, const std::string& path,
                          const DrawnGraphs& drawn) {
  return WritePreparedReport(format, std::move(report), path, drawn) == 0;
}

}  // namespace fvx
