#pragma once
// The preview window of a prepared report: one page at a time, zoom, page navigation, page setup
// and printing on the printer that page setup chose.
#include <QDialog>
#include <QPrinter>
#include <memory>

#include "core/report/PreparedReport.h"

class QComboBox;
class QLabel;
class QScrollArea;

namespace fvx {

class ReportPainter;
class ReportPictures;

class ReportPreviewDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ReportPreviewDialog(const PreparedReport& report, QWidget* parent = nullptr);
  ~ReportPreviewDialog() override;

  int CurrentPage() const { return page_; }
  void ShowPage(int page);
  // Zoom factor of the page against its true size; 0 and -1 stand for whole page and page width.
  void SetZoom(double zoom);
  double EffectiveZoom() const;
  void Print();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* BuildToolBar();
  void Redraw();

  PreparedReport report_;
  std::unique_ptr<ReportPictures> pictures_;
  std::unique_ptr<ReportPainter> painter_;
  QPrinter printer_;
  QScrollArea* scroll_ = nullptr;
  QLabel* pageView_ = nullptr;
  QLabel* pageNumber_ = nullptr;
  QComboBox* zoomBox_ = nullptr;
  int page_ = 0;
  double zoom_ = 0;
};

}  // namespace fvx
