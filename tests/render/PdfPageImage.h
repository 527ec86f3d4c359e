#pragma once
// The first page of a PDF file as pixels, drawn by pdftoppm, to see what a printed page shows.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>

#include <string>

namespace fvx::test {

// `folder` receives the picture; a null image when the PDF could not be drawn.
inline QImage PdfFirstPage(const std::string& pdf, const QString& folder, int dpi) {
  const QString prefix = QDir(folder).filePath(QStringLiteral("page"));
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QStringLiteral("1"),
                     QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"),
                     QString::fromStdString(pdf), prefix});
  return QImage(prefix + QStringLiteral(".png"));
}

}  // namespace fvx::test
