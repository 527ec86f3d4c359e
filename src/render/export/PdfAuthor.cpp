#include "render/export/PdfAuthor.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace fvx {

std::optional<QByteArray> WithPdfAuthor(const QByteArray& pdf, const std::string& author) {
  try {
    QPDF document;
    document.setSuppressWarnings(true);
    document.processMemoryFile("report.pdf", pdf.constData(), static_cast<size_t>(pdf.size()));
    QPDFObjectHandle trailer = document.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
      info = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
      trailer.replaceKey("/Info", info);
    }
    info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(author));
    QPDFWriter writer(document);
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(written->getBuffer()), static_cast<qsizetype>(written->getSize()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace fvx
