#include "render/ReportFileOutput.h"

#include "render/export/ReportExporter.h"

namespace fvx {

bool ReportFileOutput::Export(ExportFormat format, const PreparedReport& report, const std::string& path) {
  return ExportPreparedReport(format, report, path, drawn_);
}

}  // namespace fvx
