#pragma once
// Qt's PDF writer gives a document a title and a creator but no author: the author is put into
// the finished document's information dictionary with qpdf.
#include <QByteArray>

#include <optional>
#include <string>

namespace fvx {

// `pdf` with `author` (UTF-8) in its information dictionary; nullopt when `pdf` cannot be read.
std::optional<QByteArray> WithPdfAuthor(const QByteArray& pdf, const std::string& author);

}  // namespace fvx
