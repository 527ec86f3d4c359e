#pragma once
// The plant summary window: the projects of a folder or of chosen files estimated in the
// background with a progress bar and Cancel, shown as a sortable table with the totals and as the
// portfolio picture; a double-click opens that project in the wizard; the table is exported as
// CSV, saved as PDF or printed, the pages painted in the background with a progress dialog and
// Cancel.
#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/summary/PlantSummary.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace fvx {

class PlantSummaryJob;
class PlantSummaryRun;
class PlantSummaryTableModel;
class PortfolioPicture;
struct SummaryPageTexts;
struct SummaryPaper;

class PlantSummaryView : public QDialog {
  Q_OBJECT

 public:
  // `open` opens a project the way the main window's Open command does.
  PlantSummaryView(std::function<void(const std::string&)> open, std::string logoPath, QWidget* parent = nullptr);
  ~PlantSummaryView() override;

  // Estimates the projects of these paths (files or folders), in place of what was shown.
  void Summarize(const std::vector<std::string>& paths);
  bool Running() const;
  PlantSummaryTableModel& table() { return *table_; }
  // What Save as PDF and Print do once their dialog has chosen the file or the printer.
  void SavePdfTo(const QString& path);
  void PrintTo(QPrinter& printer);

 private:
  void BuildWidgets();
  void BuildFilters(QBoxLayout* layout);
  // Shows the projects the filter fields pass.
  void ApplyFilter();
  // The site filter's choices follow the sites the summary has found so far.
  void ShowSites();
  void ChooseFolder();
  void ChooseFiles();
  void TakeOutcomes();
  void ExportCsv();
  void SavePdf();
  void PrintSummary();
  // Paints the pages on a thread of their own while a progress dialog shows how far and offers
  // Cancel; false when the painting failed (not when it was cancelled).
  using PaintPages = std::function<bool(const PlantSummary&, const SummaryPageTexts&, const SummaryPaper&)>;
  bool PaintWithProgress(const QString& label, const PaintPages& paint);
  void OpenRow(int row);
  void ShowState();
  void Reload();
  // What the save dialogs propose: the caption in the folder summarized.
  QString ProposedName(const char* extension) const;

  std::function<void(const std::string&)> open_;
  std::string logoPath_;
  std::unique_ptr<PlantSummaryRun> run_;
  std::unique_ptr<PlantSummaryJob> job_;
  std::vector<std::string> paths_;  // what was summarized
  PlantSummary summary_;
  PlantSummaryTableModel* table_ = nullptr;
  QTableView* view_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLabel* state_ = nullptr;
  QComboBox* filterStatus_ = nullptr;
  QComboBox* filterSite_ = nullptr;
  QLineEdit* filterPayback_ = nullptr;
  QLineEdit* filterSaving_ = nullptr;
  std::vector<std::string> filterProblems_;
  QTimer* poll_ = nullptr;
  std::vector<QPushButton*> outputs_;
  QCheckBox* allRows_ = nullptr;
  PortfolioPicture* portfolio_ = nullptr;
};

}  // namespace fvx
