/*
 * Builds the import dialog in code and connects it to its model, which does the work of reading
 * and judging the log. User actions go through Run, which calls a model handler, shows the model
 * again, redraws the histogram and closes the dialog if the model asks for it. The constructor
 * first creates and lays out the widgets, then binds them, and only then fills and sizes the
 * window.
 */
#include "desktop/analysis/MeasuredDutyImportView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "core/dutylog/MeasuredDutyImport.h"
#include "desktop/analysis/ChartWidget.h"
#include "desktop/forms/Named.h"
#include "desktop/forms/ScreenFit.h"
#include "render/QtConversions.h"

namespace fvx {

MeasuredDutyImportView::MeasuredDutyImportView(MeasuredDutyImport& model, const ProjectState& state, QWidget* parent)
    : QDialog(parent), model_(model) {
  setWindowTitle(Q(model_.Caption));
  auto* grid = new QGridLayout(this);
  int row = 0;
  // Adds one captioned line and moves on to the next grid row. A field without an extra widget
  // spans two columns, so its right edge meets that of the Browse button. The widgets are made
  // without a parent; the grid gives them to the dialog.
  const auto line = [&](const Label& caption, QWidget* field, QWidget* extra = nullptr) {
    auto* label = new QLabel;
    bindings_.Show(caption, label);
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1, 1, extra ? 1 : 2);
    if (extra) grid->addWidget(extra, row, 2);
    ++row;
  };
  auto* logFile = Named(new QLineEdit, "LogFile");
  // The path is changed through Browse, not by typing.
  logFile->setReadOnly(true);
  auto* browse = Named(new QPushButton, "Browse");
  auto* column = Named(new QComboBox, "Column");
  auto* kind = Named(new QComboBox, "Kind");
  auto* scale = Named(new QLineEdit, "Scale");
  auto* dateOrder = Named(new QComboBox, "DateOrder");
  auto* stopped = Named(new QLineEdit, "StoppedValue");
  line(model_.LogLabel, logFile, browse);
  line(model_.ColumnLabel, column);
  line(model_.KindLabel, kind);
  line(model_.ScaleLabel, scale);
  line(model_.DateOrderLabel, dateOrder);
  line(model_.StoppedLabel, stopped);
  histogram_ = Named(new ChartWidget(state, &model_.Histogram), "Histogram");
  histogram_->setMinimumSize(420, 260);
  grid->addWidget(histogram_, row++, 0, 1, 3);
  auto* problem = Named(new QLabel, "Problem");
  auto* counts = Named(new QLabel, "Counts");
  // Room for the longest each can be, so the window need not grow when a log is read.
  const int lineHeight = fontMetrics().lineSpacing();
  // Heights follow the dialog's font: at a line spacing of 16 pixels the two labels get at least
  // 32 and 96.
  for (const auto& [text, lines] : {std::pair{problem, 2}, std::pair{counts, 6}}) {
    text->setTextFormat(Qt::PlainText);  // they quote the log
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setMinimumHeight(lines * lineHeight);
    grid->addWidget(text, row++, 0, 1, 3);
  }
  auto* takeHours = Named(new QCheckBox, "TakeHours");
  grid->addWidget(takeHours, row++, 0, 1, 3);
  auto* ok = Named(new QPushButton, "OK");
  auto* cancel = Named(new QPushButton, "Cancel");
  ok->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, row, 0, 1, 3);

  bindings_.Bind(model_.LogFile, logFile);
  bindings_.Show(model_.Browse, browse);
  bindings_.Bind(model_.Column, column, [this] { Run(&MeasuredDutyImport::ColumnChange); });
  bindings_.Bind(model_.Kind, kind, [this] { Run(&MeasuredDutyImport::KindChange); });
  // Bound without an action, unlike the lists: its handler waits for editingFinished below, so a
  // half-typed number does not set it off. The stopped value works the same way.
  bindings_.Bind(model_.Scale, scale);
  bindings_.Bind(model_.DateOrder, dateOrder, [this] { Run(&MeasuredDutyImport::DateOrderChange); });
  bindings_.Bind(model_.StoppedValue, stopped);
  bindings_.Show(model_.Problem, problem);
  bindings_.Show(model_.Counts, counts);
  bindings_.Bind(model_.TakeHours, takeHours);
  bindings_.Show(model_.OK, ok);
  bindings_.Show(model_.Cancel, cancel);
  connect(browse, &QPushButton::clicked, this, [this] { Run(&MeasuredDutyImport::BrowseClick); });
  connect(scale, &QLineEdit::editingFinished, this, [this] { Run(&MeasuredDutyImport::ScaleExit); });
  connect(stopped, &QLineEdit::editingFinished, this, [this] { Run(&MeasuredDutyImport::StoppedValueExit); });
  connect(ok, &QPushButton::clicked, this, [this] { Run(&MeasuredDutyImport::OKClick); });
  connect(cancel, &QPushButton::clicked, this, [this] { Run(&MeasuredDutyImport::CancelClick); });
  // Filling the widgets first lets the size hint below take their texts into account.
  bindings_.Refresh();
  FitToScreen(*this, sizeHint());
  // Nothing else means anything before a log is picked.
  browse->setFocus();
}

// The order matters: the handler changes the model, the widgets then show the result, and closing
// comes last because the handler may have set the modal result.
void MeasuredDutyImportView::Run(void (MeasuredDutyImport::*handler)()) {
  (model_.*handler)();
  bindings_.Refresh();
  // The chart is not among the bindings, so it needs its own repaint.
  histogram_->update();
  CloseWhenAsked();
}

// None keeps the dialog open, Ok accepts it and any other result rejects it.
void MeasuredDutyImportView::CloseWhenAsked() {
  if (model_.modalResult == ModalResult::Ok)
    accept();
  else if (model_.modalResult != ModalResult::None)
    reject();
}

}  // namespace fvx
