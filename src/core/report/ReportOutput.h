#pragma once
// What the report's outputs need of the toolkit: writing a file in one of the export formats,
// the preview window and printing through the print dialog.
#include <string>

#include "core/report/ExportFormat.h"

namespace fvx {

struct PreparedReport;

class ReportOutput {
 public:
  virtual ~ReportOutput() = default;
  // False when the file could not be written; nothing half-written is left under `path` then.
  virtual bool Export(ExportFormat format, const PreparedReport& report, const std::string& path) = 0;
  // The system's error number of the last export that failed, 0 when it gave none.
  virtual int ExportError() const { return 0; }
  virtual void Preview(const PreparedReport& report) = 0;
  // Shows the print dialog; a cancelled dialog prints nothing and is no failure.
  virtual void Print(const PreparedReport& report) = 0;
};

}  // namespace fvx
