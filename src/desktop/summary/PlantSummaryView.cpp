#include "desktop/summary/PlantSummaryView.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <sstream>

#include "core/files/AtomicFile.h"
#include "core/summary/PlantSummaryCsv.h"
#include "core/summary/PlantSummaryTexts.h"
#include "core/summary/SummaryFileName.h"
#include "core/summary/SummaryProgress.h"
#include "desktop/summary/PlantSummaryTableModel.h"
#include "platform/PlantSummaryJob.h"
#include "platform/PlantSummaryRun.h"
#include "render/PlantSummaryPages.h"

namespace fvx {
namespace {

namespace t = summary_text;

QString Text(const char* key) { return QString::fromStdString(PlantSummaryTexts().Text(key)); }

constexpr int kPollMilliseconds = 100;

QPushButton* Button(const char* name, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

PlantSummaryView::PlantSummaryView(std::function<void(const std::string&)> open, std::string logoPath, QWidget* parent)
    : QDialog(parent),
      open_(std::move(open)),
      logoPath_(std::move(logoPath)),
      run_(std::make_unique<PlantSummaryRun>()),
      summary_(run_->ShownSeparators()) {
  setObjectName(QStringLiteral("PlantSummary"));
  setWindowTitle(Text(t::Caption));
  table_ = new PlantSummaryTableModel(summary_, this);
  poll_ = new QTimer(this);
  poll_->setInterval(kPollMilliseconds);
  connect(poll_, &QTimer::timeout, this, &PlantSummaryView::TakeOutcomes);
  BuildWidgets();
  resize(1100, 600);
  ShowState();
}

// The table and its model are children, deleted after the summary they show: they let go of it first.
PlantSummaryView::~PlantSummaryView() {
  job_.reset();
  view_->setModel(nullptr);
}

void PlantSummaryView::BuildWidgets() {
  auto* layout = new QVBoxLayout(this);
  auto* choose = new QHBoxLayout;
  QPushButton* folder = Button("ChooseFolder", Text(t::ChooseFolder), this);
  QPushButton* files = Button("ChooseFiles", Text(t::ChooseFiles), this);
  connect(folder, &QPushButton::clicked, this, &PlantSummaryView::ChooseFolder);
  connect(files, &QPushButton::clicked, this, &PlantSummaryView::ChooseFiles);
  choose->addWidget(folder);
  choose->addWidget(files);
  choose->addStretch();
  layout->addLayout(choose);

  view_ = new QTableView(this);
  view_->setObjectName(QStringLiteral("SummaryTable"));
  view_->setModel(table_);
  view_->setSortingEnabled(true);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->horizontalHeader()->setSortIndicatorShown(true);
  view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);  // path order until the user sorts
  connect(view_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { OpenRow(index.row()); });
  layout->addWidget(view_);

  auto* status = new QHBoxLayout;
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("Progress"));
  cancel_ = Button("Cancel", Text(t::Cancel), this);
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (job_) job_->Cancel();
  });
  state_ = new QLabel(this);
  state_->setObjectName(QStringLiteral("SummaryState"));
  status->addWidget(progress_);
  status->addWidget(cancel_);
  status->addWidget(state_, 1);
  layout->addLayout(status);

  auto* actions = new QHBoxLayout;
  const std::pair<const char*, std::pair<const char*, void (PlantSummaryView::*)()>> outputs[] = {
      {"ExportCsv", {t::ExportCsv, &PlantSummaryView::ExportCsv}},
      {"SavePdf", {t::SavePdf, &PlantSummaryView::SavePdf}},
      {"Print", {t::Print, &PlantSummaryView::PrintSummary}},
  };
  for (const auto& [name, output] : outputs) {
    QPushButton* button = Button(name, Text(output.first), this);
    connect(button, &QPushButton::clicked, this, output.second);
    actions->addWidget(button);
    outputs_.push_back(button);
  }
  actions->addStretch();
  QPushButton* close = Button("Close", Text(t::Close), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  actions->addWidget(close);
  layout->addLayout(actions);
}

void PlantSummaryView::ChooseFolder() {
  const QString folder = QFileDialog::getExistingDirectory(this, Text(t::ChooseFolder));
  if (!folder.isEmpty()) Summarize({folder.toStdString()});
}

void PlantSummaryView::ChooseFiles() {
  const QStringList files = QFileDialog::getOpenFileNames(this, Text(t::ChooseFiles), {}, Text(t::ProjectFilter));
  std::vector<std::string> paths;
  for (const QString& file : files) paths.push_back(file.toStdString());
  if (!paths.empty()) Summarize(paths);
}

void PlantSummaryView::Summarize(const std::vector<std::string>& paths) {
  job_.reset();  // a summary still running is cancelled
  paths_ = paths;
  summary_.Clear();
  Reload();
  view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  job_ = std::make_unique<PlantSummaryJob>(*run_, paths);
  poll_->start();
  ShowState();
}

bool PlantSummaryView::Running() const { return job_ && !job_->Finished(); }

void PlantSummaryView::TakeOutcomes() {
  if (!job_) return;
  const bool finished = job_->Finished();  // read first: what came in before it is all taken below
  std::vector<ProjectOutcome> outcomes = job_->Take();
  for (const ProjectOutcome& outcome : outcomes) summary_.Add(outcome);
  if (!outcomes.empty() || finished) Reload();
  if (finished) {
    poll_->stop();
    view_->resizeColumnsToContents();
  }
  ShowState();
}

// A reload sets every column back to its default width: each is widened again to show its
// heading whole, which costs nothing however many rows there are.
void PlantSummaryView::Reload() {
  table_->Reload();
  QHeaderView* header = view_->horizontalHeader();
  for (int column = 0; column < header->count(); ++column) {
    header->resizeSection(column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
  }
}

void PlantSummaryView::ShowState() {
  const bool running = Running();
  cancel_->setEnabled(running && !job_->Cancelled());
  for (QPushButton* button : outputs_) button->setEnabled(!running && !summary_.Rows().empty());
  const std::size_t found = job_ ? job_->Found() : 0, done = summary_.Rows().size();
  progress_->setRange(0, running && found == 0 ? 0 : static_cast<int>(std::max<std::size_t>(found, 1)));
  progress_->setValue(static_cast<int>(done));
  QString text;
  if (running && found == 0)
    text = Text(t::Searching);
  else if (job_)
    text = QString::fromStdString(SummaryProgress(summary_.Rows(), found, run_->ShownSeparators()));
  if (job_ && job_->Finished() && job_->Cancelled()) text = Text(t::Cancelled);
  if (job_ && job_->Finished()) {
    for (const std::string& problem : job_->Problems()) text += QStringLiteral("\n") + QString::fromStdString(problem);
  }
  state_->setText(text);
}

void PlantSummaryView::OpenRow(int row) {
  const SummaryRow* project = table_->RowAt(row);
  if (project && open_) open_(project->path);
}

QString PlantSummaryView::ProposedName(const char* extension) const {
  return QString::fromStdString(SummaryFileName(paths_, PlantSummaryTexts().Text(t::Caption), extension));
}

void PlantSummaryView::ExportCsv() {
  const QString path = QFileDialog::getSaveFileName(this, Text(t::ExportCsv), ProposedName("csv"), Text(t::CsvFilter));
  if (path.isEmpty()) return;
  std::ostringstream csv;
  WritePlantSummaryCsv(summary_, csv);
  if (const int error = ReplaceFileContents(path.toStdString(), csv.str())) {
    QMessageBox::warning(
        this, Text(t::Caption),
        Text(t::NotSaved) + path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
  }
}

void PlantSummaryView::SavePdf() {
  const QString path = QFileDialog::getSaveFileName(this, Text(t::SavePdf), ProposedName("pdf"), Text(t::PdfFilter));
  if (path.isEmpty()) return;
  const SummaryPageTexts texts{Text(t::Caption).toStdString(), run_->ShortDate(), logoPath_};
  if (!SavePlantSummaryPdf(summary_, texts, path.toStdString())) {
    QMessageBox::warning(this, Text(t::Caption), Text(t::NotSaved) + path);
  }
}

void PlantSummaryView::PrintSummary() {
  QPrinter printer;
  printer.setPageOrientation(QPageLayout::Landscape);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  PaintPlantSummary(summary_, {Text(t::Caption).toStdString(), run_->ShortDate(), logoPath_}, printer);
}

}  // namespace fvx
