/*
 * Lets the user pick project files or a folder, summarises them in a background job and shows the
 * result as a table and a portfolio picture. Summarize starts the job, and a timer calls
 * TakeOutcomes, which moves finished outcomes into summary_, the one store that table, picture and
 * exports read. ShowState then sets the buttons, the progress bar and the status text from the
 * current state. PDF and print output are painted from a copy of summary_ by a second kind of job,
 * watched by a progress dialog.
 */
#include "desktop/summary/PlantSummaryView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <tuple>

#include "core/files/AtomicFile.h"
#include "core/summary/PlantSummaryCsv.h"
#include "core/summary/PlantSummaryTexts.h"
#include "core/summary/SummaryFileName.h"
#include "core/summary/SummaryFilterFields.h"
#include "core/summary/SummaryProgress.h"
#include "desktop/forms/ScreenFit.h"
#include "desktop/summary/PlantSummaryTableModel.h"
#include "desktop/summary/PortfolioPicture.h"
#include "desktop/summary/SummaryPaintJob.h"
#include "platform/PlantSummaryJob.h"
#include "platform/PlantSummaryRun.h"
#include "render/PlantSummaryPages.h"

namespace fvx {
namespace {

namespace t = summary_text;

QString Text(const char* key) { return QString::fromStdString(PlantSummaryTexts().Text(key)); }

constexpr int kPollMilliseconds = 100;
constexpr int kPaintPollMilliseconds = 50;

QPushButton* Button(const char* name, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

// summary_ is built from run_'s separators, so run_ has to be declared before it: members are
// initialised in declaration order, whatever the order of this list.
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
  FitToScreen(*this, QSize(1100, 600), WindowSizing::Scrolling);
  ShowState();
}

// The table and its model are children, deleted after the summary they show: they let go of it first.
PlantSummaryView::~PlantSummaryView() {
  // The job works with *run_, so it ends before that member does.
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
  BuildFilters(layout);

  view_ = new QTableView(this);
  view_->setObjectName(QStringLiteral("SummaryTable"));
  view_->setModel(table_);
  view_->setSortingEnabled(true);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setTextElideMode(Qt::ElideMiddle);  // a long path keeps its file name in sight
  view_->horizontalHeader()->setSortIndicatorShown(true);
  view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);  // path order until the user sorts
  connect(view_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { OpenRow(index.row()); });
  portfolio_ = new PortfolioPicture(run_->ShownSeparators(), this);
  auto* tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("SummaryTabs"));
  tabs->addTab(view_, Text(t::ProjectsTab));
  tabs->addTab(portfolio_, Text(t::PortfolioTab));
  layout->addWidget(tabs);

  auto* status = new QHBoxLayout;
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("Progress"));
  cancel_ = Button("Cancel", Text(t::Cancel), this);
  connect(cancel_, &QPushButton::clicked, this, [this] {
    // Only asks the job to stop; job_ stays, so that a later TakeOutcomes collects what was read
    // and marks the summary partial.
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
  allRows_ = new QCheckBox(Text(t::AllRows), this);
  allRows_->setObjectName(QStringLiteral("AllRows"));
  actions->addWidget(allRows_);
  actions->addStretch();
  QPushButton* close = Button("Close", Text(t::Close), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  actions->addWidget(close);
  layout->addLayout(actions);
}

void PlantSummaryView::BuildFilters(QBoxLayout* layout) {
  auto* filters = new QHBoxLayout;
  const auto labelled = [&](const char* text, QWidget* field) {
    auto* label = new QLabel(Text(text), this);
    label->setBuddy(field);
    filters->addWidget(label);
    filters->addWidget(field);
  };
  filterStatus_ = new QComboBox(this);
  filterStatus_->setObjectName(QStringLiteral("FilterStatus"));
  for (const std::string& choice : StatusChoices()) filterStatus_->addItem(QString::fromStdString(choice));
  // Connected after the entries are added: the first entry changes the current index from -1 to 0,
  // and ApplyFilter would then run before the other filter fields and the picture exist.
  connect(filterStatus_, &QComboBox::currentIndexChanged, this, &PlantSummaryView::ApplyFilter);
  labelled(t::FilterStatus, filterStatus_);
  filterSite_ = new QComboBox(this);
  filterSite_->setObjectName(QStringLiteral("FilterSite"));
  // The first choice stands for no particular site; ApplyFilter relies on its being at index 0.
  filterSite_->addItem(QString::fromStdString(SiteChoices({}).front()));
  connect(filterSite_, &QComboBox::currentIndexChanged, this, &PlantSummaryView::ApplyFilter);
  labelled(t::FilterSite, filterSite_);
  // Each tuple holds the address of the member pointer, so that the loop can create the field and
  // store it in the member.
  for (auto [field, name, text] : {std::tuple{&filterPayback_, "FilterPayback", t::FilterPayback},
                                   std::tuple{&filterSaving_, "FilterSaving", t::FilterSaving}}) {
    *field = new QLineEdit(this);
    (*field)->setObjectName(QString::fromLatin1(name));
    connect(*field, &QLineEdit::textChanged, this, &PlantSummaryView::ApplyFilter);
    labelled(text, *field);
  }
  filters->addStretch();
  layout->addLayout(filters);
}

void PlantSummaryView::ApplyFilter() {
  SummaryFilterFields fields{filterStatus_->currentIndex(), filterPayback_->text().toStdString(),
                             filterSaving_->text().toStdString(), std::nullopt};
  if (filterSite_->currentIndex() > 0) fields.site = filterSite_->currentText().toStdString();
  FilterReading reading = FilterOf(fields, run_->ShownSeparators());
  filterProblems_ = std::move(reading.problems);
  table_->Filter(std::move(reading.filter));
  // Follows table_->Filter because that call puts the new filter into summary_, which the picture
  // reads.
  portfolio_->Show(summary_);
  ShowState();
}

void PlantSummaryView::ShowSites() {
  const std::vector<std::string> choices = SiteChoices(summary_.Sites());
  std::vector<std::string> shown;
  for (int i = 0; i < filterSite_->count(); ++i) shown.push_back(filterSite_->itemText(i).toStdString());
  // Polling calls this often; with the same sites the box is left alone, which also keeps an open
  // list from being rebuilt under the user.
  if (shown == choices) return;
  const QString chosen = filterSite_->currentText();
  // Clearing and refilling would otherwise fire ApplyFilter with half a list.
  const QSignalBlocker quiet(filterSite_);
  filterSite_->clear();
  for (const std::string& choice : choices) filterSite_->addItem(QString::fromStdString(choice));
  filterSite_->setCurrentIndex(std::max(0, filterSite_->findText(chosen)));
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

// The old job goes first so that none of its outcomes can land in the cleared summary. The roots
// are set before the table reloads, and the paths are kept for ProposedName.
void PlantSummaryView::Summarize(const std::vector<std::string>& paths) {
  job_.reset();  // a summary still running is cancelled
  paths_ = paths;
  summary_.Clear();
  summary_.SetRoots(paths);
  Reload();
  portfolio_->Show(summary_);
  view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  job_ = std::make_unique<PlantSummaryJob>(*run_, paths);
  poll_->start();
  ShowState();
}

// False before the first job as well as after a job has ended; a finished job is kept for its
// counts and problems.
bool PlantSummaryView::Running() const { return job_ && !job_->Finished(); }

void PlantSummaryView::TakeOutcomes() {
  if (!job_) return;
  const bool finished = job_->Finished();  // read first: what came in before it is all taken below
  std::vector<ProjectOutcome> outcomes = job_->Take();
  for (const ProjectOutcome& outcome : outcomes) summary_.Add(outcome);
  // A tick that brought nothing skips the reset, which would clear the user's selection.
  if (!outcomes.empty() || finished) Reload();
  if (finished) {
    if (job_->Cancelled()) summary_.SetPartial(job_->Found());
    poll_->stop();
    // Done once after the last reload, because a reload puts the widths back.
    view_->resizeColumnsToContents();
    // During a run only a filter change redraws the picture; here it gets the final rows.
    portfolio_->Show(summary_);
  }
  ShowState();
}

// A reload sets every column back to its default width: each is widened again to show its
// heading whole, which costs nothing however many rows there are.
void PlantSummaryView::Reload() {
  table_->Reload();
  ShowSites();
  QHeaderView* header = view_->horizontalHeader();
  for (int column = 0; column < header->count(); ++column) {
    // The wider of the two wins: a section of 100 pixels whose heading needs 140 becomes 140,
    // while one that needs 60 stays at 100.
    header->resizeSection(column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
  }
}

void PlantSummaryView::ShowState() {
  const bool running = Running();
  // After a press the button is disabled while the job winds down. Running() is true only with a
  // job, so job_ is not null here.
  cancel_->setEnabled(running && !job_->Cancelled());
  for (QPushButton* button : outputs_) button->setEnabled(!running && !summary_.Rows().empty());
  const std::size_t found = job_ ? job_->Found() : 0, done = summary_.Rows().size();
  // A range of 0 to 0 makes Qt show a busy bar, used while a running job has found nothing yet.
  // Otherwise the maximum is at least 1, so that an idle window shows an empty bar: 3 rows with 8
  // found gives 3 of 8, no job and no rows gives 0 of 1.
  progress_->setRange(0, running && found == 0 ? 0 : static_cast<int>(std::max<std::size_t>(found, 1)));
  progress_->setValue(static_cast<int>(done));
  QString text;
  if (running && found == 0)
    text = Text(t::Searching);
  else if (job_)
    text = QString::fromStdString(SummaryProgress(summary_.Rows(), found, run_->ShownSeparators()));
  if (const auto note = summary_.PartialNote())
    text = Text(t::Cancelled) + QStringLiteral("\n") + QString::fromStdString(*note);
  if (job_ && job_->Finished()) {
    for (const std::string& problem : job_->Problems()) text += QStringLiteral("\n") + QString::fromStdString(problem);
  }
  for (const std::string& problem : filterProblems_) text += QStringLiteral("\n") + QString::fromStdString(problem);
  state_->setText(text);
}

void PlantSummaryView::OpenRow(int row) {
  // A total line has no project, so a double click on it does nothing.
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
  // The whole text is built in memory first, so the file is replaced in one call.
  WritePlantSummaryCsv(summary_, csv);
  // Returns an error number, with 0 for success; strerror words it in the local encoding.
  if (const int error = ReplaceFileContents(path.toStdString(), csv.str())) {
    QMessageBox::warning(
        this, Text(t::Caption),
        Text(t::NotSaved) + path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
  }
}

void PlantSummaryView::SavePdf() {
  const QString path = QFileDialog::getSaveFileName(this, Text(t::SavePdf), ProposedName("pdf"), Text(t::PdfFilter));
  if (!path.isEmpty()) SavePdfTo(path);
}

void PlantSummaryView::SavePdfTo(const QString& path) {
  const bool saved = PaintWithProgress(
      Text(t::SavingPdf), [file = path.toStdString()](const PlantSummary& summary, const SummaryPageTexts& texts,
                                                      const SummaryPaper& paper) {
        return SavePlantSummaryPdf(summary, texts, file, paper);
      });
  if (!saved) QMessageBox::warning(this, Text(t::Caption), Text(t::NotSaved) + path);
}

void PlantSummaryView::PrintSummary() {
  QPrinter printer;
  printer.setPageOrientation(QPageLayout::Landscape);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
}

// The painting holds the caller's printer by reference, so the printer must live until
// PaintWithProgress has waited for the job.
void PlantSummaryView::PrintTo(QPrinter& printer) {
  const bool printed = PaintWithProgress(
      Text(t::Printing),
      [&printer](const PlantSummary& summary, const SummaryPageTexts& texts, const SummaryPaper& paper) {
        // Stopped, the pages painted so far are not sent to the printer.
        SummaryPaper stopping = paper;
        stopping.progress = [&](int painted, int pages) {
          // While progress returns true the right side is not evaluated. On false the printer is
          // aborted and the comma expression still yields false, which tells the painting to stop.
          return paper.progress(painted, pages) || (printer.abort(), false);
        };
        return PaintPlantSummary(summary, texts, printer, stopping);
      });
  if (!printed) QMessageBox::warning(this, Text(t::Caption), Text(t::NotPrinted));
}

// The pages are painted from a copy, so that nothing the window does meanwhile reaches them.
bool PlantSummaryView::PaintWithProgress(const QString& label, const PaintPages& paint) {
  const auto shown = std::make_shared<const PlantSummary>(summary_);
  const SummaryPageTexts texts{Text(t::Caption).toStdString(), run_->ShortDate(), logoPath_, run_->ShownSeparators()};
  const bool allRows = allRows_->isChecked();
  // Captures by value, so the job has its own copies of the texts, the choice of rows and the
  // paint function, and shares ownership of the summary copy.
  SummaryPaintJob job([=](const SummaryPaintJob::Progress& progress) {
    return paint(*shown, texts, {allRows, progress});
  });
  // The range 0 to 0 shows a busy bar until the number of pages is known.
  QProgressDialog dialog(label, Text(t::Cancel), 0, 0, this);
  dialog.setObjectName(QStringLiteral("PaintProgress"));
  dialog.setWindowModality(Qt::WindowModal);
  // Otherwise the dialog would reset and hide itself on reaching the last page, before the job has
  // reported its result.
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  connect(&dialog, &QProgressDialog::canceled, &dialog, [&job] { job.Cancel(); });
  QTimer poll;
  poll.setInterval(kPaintPollMilliseconds);
  connect(&poll, &QTimer::timeout, &dialog, [&] {
    // A page count of 0 means that it is not known yet, so the busy bar stays.
    if (job.Pages() > 0 && dialog.maximum() != job.Pages()) dialog.setMaximum(job.Pages());
    if (job.Pages() > 0) dialog.setValue(job.Painted());
    // Success and failure alike close the dialog; which of them it was is read from the job below.
    if (job.Result() != SummaryPaintJob::Outcome::Running) dialog.accept();
  });
  // Started once the dialog is up, so that a Cancel pressed at once stops it before its first page.
  QTimer::singleShot(0, &dialog, [&] {
    job.Start();
    poll.start();
  });
  dialog.exec();
  job.Cancel();  // closed before the painting ended: it stops
  // The painting may use objects of the caller, so it must have ended before this method returns.
  job.Wait();
  // Outcomes other than Failed return true, so the callers warn of a failure alone.
  return job.Result() != SummaryPaintJob::Outcome::Failed;
}

}  // namespace fvx
