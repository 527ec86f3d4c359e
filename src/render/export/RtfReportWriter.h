#pragma once
// The report as an RTF document for word processors: every text and picture in a frame placed
// where it sits on paper, pages separated by page breaks, pictures embedded as PNG, the visible
// frames and lines of the layout as drawing shapes.
#include <QByteArray>
#include <QString>

namespace fvx {

struct PreparedReport;
class ReportPictures;

QByteArray RtfReport(const PreparedReport& report, const ReportPictures& pictures);
// A text in RTF: \, { and } escaped, line breaks as \line, letters beyond ASCII as \u escapes.
QByteArray RtfEscaped(const QString& text);

}  // namespace fvx
