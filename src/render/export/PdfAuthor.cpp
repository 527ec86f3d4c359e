/*
 * Adds an author to a finished PDF by reading it into qpdf, changing its information dictionary
 * and writing the whole document to memory again. The library's functions are resolved on the
 * first call and kept for the life of the process; if one is missing, the caller gets nullopt and
 * no document is created. Otherwise each call makes a qpdf document of its own and cleans it up
 * after the rewriting, whether that worked or not.
 */
#include "render/export/PdfAuthor.h"

#include <qpdf/qpdf-c.h>

#include "core/platform/LoadedLibrary.h"

namespace fvx {
namespace {

// qpdf and the libraries it brings (gnutls among them) cost every start of the program a few
// milliseconds, so they are loaded only when a report has an author to write.
struct QpdfLibrary {
  // decltype only takes the type from qpdf's header; the function is not referenced, so no link to
  // the library arises.
  decltype(&qpdf_init) init = nullptr;
  decltype(&qpdf_cleanup) cleanup = nullptr;
  decltype(&qpdf_silence_errors) silenceErrors = nullptr;
  decltype(&qpdf_set_suppress_warnings) suppressWarnings = nullptr;
  decltype(&qpdf_read_memory) readMemory = nullptr;
  decltype(&qpdf_get_trailer) trailer = nullptr;
  decltype(&qpdf_oh_get_key) getKey = nullptr;
  decltype(&qpdf_oh_is_dictionary) isDictionary = nullptr;
  decltype(&qpdf_oh_new_dictionary) newDictionary = nullptr;
  decltype(&qpdf_make_indirect_object) makeIndirect = nullptr;
  decltype(&qpdf_oh_new_unicode_string) newUnicodeString = nullptr;
  decltype(&qpdf_oh_replace_key) replaceKey = nullptr;
  decltype(&qpdf_has_error) hasError = nullptr;
  decltype(&qpdf_init_write_memory) initWriteMemory = nullptr;
  decltype(&qpdf_write) write = nullptr;
  decltype(&qpdf_get_buffer_length) bufferLength = nullptr;
  decltype(&qpdf_get_buffer) buffer = nullptr;
  bool loaded = false;
};

QpdfLibrary LoadQpdf() {
  QpdfLibrary q;
  const LoadedLibrary library(FERRAVIX_QPDF_SONAME);
  // The chain stops at the first name not found and leaves the later pointers null, so `loaded`
  // has to be checked before a call through any of them.
  q.loaded = library.Resolve("qpdf_init", q.init) && library.Resolve("qpdf_cleanup", q.cleanup) &&
             library.Resolve("qpdf_silence_errors", q.silenceErrors) &&
             library.Resolve("qpdf_set_suppress_warnings", q.suppressWarnings) &&
             library.Resolve("qpdf_read_memory", q.readMemory) && library.Resolve("qpdf_get_trailer", q.trailer) &&
             library.Resolve("qpdf_oh_get_key", q.getKey) && library.Resolve("qpdf_oh_is_dictionary", q.isDictionary) &&
             library.Resolve("qpdf_oh_new_dictionary", q.newDictionary) &&
             library.Resolve("qpdf_make_indirect_object", q.makeIndirect) &&
             library.Resolve("qpdf_oh_new_unicode_string", q.newUnicodeString) &&
             library.Resolve("qpdf_oh_replace_key", q.replaceKey) && library.Resolve("qpdf_has_error", q.hasError) &&
             library.Resolve("qpdf_init_write_memory", q.initWriteMemory) && library.Resolve("qpdf_write", q.write) &&
             library.Resolve("qpdf_get_buffer_length", q.bufferLength) && library.Resolve("qpdf_get_buffer", q.buffer);
  return q;
}

const QpdfLibrary& Qpdf() {
  // Initialised once, even when several threads arrive together; a failed load is kept too and not
  // tried again.
  static const QpdfLibrary library = LoadQpdf();
  return library;
}

// The code is a set of bits, and warnings alone pass: a file qpdf could repair while reading still
// counts as read.
bool Failed(QPDF_ERROR_CODE code) { return (code & QPDF_ERRORS) != 0; }

std::optional<QByteArray> Rewritten(const QpdfLibrary& q, qpdf_data document, const QByteArray& pdf,
                                    const std::string& author) {
  q.silenceErrors(document);
  q.suppressWarnings(document, QPDF_TRUE);
  // qpdf works on the caller's bytes without copying them, so `pdf` must stay unchanged until the
  // cleanup. The name serves only for messages.
  if (Failed(
          q.readMemory(document, "report.pdf", pdf.constData(), static_cast<unsigned long long>(pdf.size()), nullptr)))
    return std::nullopt;
  const qpdf_oh trailer = q.trailer(document);
  qpdf_oh info = q.getKey(document, trailer, "/Info");
  // An existing dictionary is changed in place and keeps its title and creator. A new one is made
  // an indirect object, as the PDF format demands for /Info.
  if (!q.isDictionary(document, info)) {
    info = q.makeIndirect(document, q.newDictionary(document));
    q.replaceKey(document, trailer, "/Info", info);
  }
  q.replaceKey(document, info, "/Author", q.newUnicodeString(document, author.c_str()));
  // The object calls above return no error code; what went wrong in them is kept in the document
  // and asked for here.
  if (q.hasError(document) || Failed(q.initWriteMemory(document)) || Failed(q.write(document))) return std::nullopt;
  // The buffer belongs to the document and goes with it at cleanup, so the bytes are copied out
  // now.
  return QByteArray(reinterpret_cast<const char*>(q.buffer(document)),
                    static_cast<qsizetype>(q.bufferLength(document)));
}

}  // namespace

std::optional<QByteArray> WithPdfAuthor(const QByteArray& pdf, const std::string& author) {
  const QpdfLibrary& q = Qpdf();
  if (!q.loaded) return std::nullopt;
  qpdf_data document = q.init();
  std::optional<QByteArray> written = Rewritten(q, document, pdf, author);
  q.cleanup(&document);
  return written;
}

}  // namespace fvx
