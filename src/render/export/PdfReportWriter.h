#pragma once
// The report as a PDF document: Letter pages, text kept as text, graph pictures as vectors.
class QIODevice;

namespace fvx {

class ReportPainter;

bool WritePdfReport(const ReportPainter& painter, QIODevice& device);

}  // namespace fvx
