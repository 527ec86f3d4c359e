#pragma once
// The report as one HTML file: the two pages laid out as on paper, every object placed in
// millimetres, every text escaped, the pictures embedded (SVG graphs stay vectors). Printed from
// a browser, each page fills a Letter sheet as the PDF's does; titled as the PDF is.
#include <QByteArray>
#include <QString>

namespace fvx {

struct PreparedReport;
class ReportPictures;

QByteArray HtmlReport(const PreparedReport& report, const ReportPictures& pictures);
// &, <, >, " and ' as character references; a control character as U+FFFD (HTML allows it in
// no form); everything else as it stands (the file is UTF-8).
QString HtmlEscaped(const QString& text);

}  // namespace fvx
