#pragma once
// The report's outputs in the desktop program: the exports, the preview window, and printing
// through the print dialog.
#include "render/ReportFileOutput.h"

class QWidget;

namespace fvx {

class DesktopReportOutput : public ReportFileOutput {
 public:
  explicit DesktopReportOutput(QWidget* parent = nullptr) : parent_(parent) {}
  void Preview(const PreparedReport& report) override;
  void Print(const PreparedReport& report) override;

 private:
  QWidget* parent_;
};

}  // namespace fvx
