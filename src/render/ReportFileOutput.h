#pragma once
// The report's outputs where only files can be written (the headless commands): exports, and
// neither preview nor printing.
#include <utility>
#include "core/report/ReportOutput.h"

#include "render/GraphPictures.h"

namespace fvx {

class ReportFileOutput : public ReportOutput {
 public:
  // The graphs of the pictures this run wrote, which the exports draw instead of reading back.
  explicit ReportFileOutput(DrawnGraphs drawn = {}) : drawn_(std::move(drawn)) {}
  bool Export(ExportFormat format, const PreparedReport& report, const std::string& path) override;
  void Preview(const PreparedReport&) override {}
  void Print(const PreparedReport&) override {}
  int ExportError() const override { return exportError_; }

 private:
  DrawnGraphs drawn_;
  int exportError_ = 0;
};

}  // namespace fvx
