/*
 * Hands each export to WritePreparedReport and keeps the error code it returns, 0 meaning success,
 * for ExportError.
 */
#include "render/ReportFileOutput.h"

#include "render/export/ReportExporter.h"

namespace fvx {

bool ReportFileOutput::Export(ExportFormat format, const PreparedReport& report, const std::string& path) {
  exportError_ = WritePreparedReport(format, report, path, drawn_);
  return exportError_ == 0;
}

}  // namespace fvx
