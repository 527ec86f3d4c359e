#pragma once
// The report as a PDF document: Letter pages, text kept as text, graph pictures as vectors, and
// the report's title, author and creator in the document's information.
class QIODevice;

namespace fvx {

// Text is measured and placed at this resolution.
inline constexpr int PdfDotsPerInch = 600;

class ReportPainter;
struct DocumentProperties;

bool WritePdfReport(const ReportPainter& painter, const DocumentProperties& properties, QIODevice& device);

}  // namespace fvx
