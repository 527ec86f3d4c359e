#pragma once
// The report's outputs where only files can be written (the headless commands): exports, and
// neither preview nor printing.
#include "core/report/ReportOutput.h"

namespace fvx {

class ReportFileOutput : public ReportOutput {
 public:
  bool Export(ExportFormat format, const PreparedReport& report, const std::string& path) override;
  void Preview(const PreparedReport&) override {}
  void Print(const PreparedReport&) override {}
};

}  // namespace fvx
