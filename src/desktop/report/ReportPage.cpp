/*
 * Builds the report step's grid and ties it to two models, the report actions and the wizard. The
 * constructor lays out the widgets first, then binds them and refreshes once, since the bindings
 * need the label pointers that AddAction fills in. A click on a picture or its link goes through
 * Run, which calls the handler and then Refresh, so that whatever the action changed in the models
 * shows up.
 */
#include "desktop/report/ReportPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "core/analysis/TFANFORM.h"
#include "core/report/ReportActions.h"
#include "core/report/ReportActionsTexts.h"
#include "render/QtConversions.h"

// Q_INIT_RESOURCE has to be used outside any namespace, hence this function at file scope; the
// call registers the icons even when the resource is linked in from a static library.
inline void InitReportIcons() { Q_INIT_RESOURCE(ReportIcons); }

namespace fvx {
namespace {

// QLabel emits linkActivated only for an anchor, so the caption is wrapped in one with a dummy
// target; escaping keeps a character such as & or < in it literal.
QString Link(const std::string& caption) {
  return QStringLiteral("<a href=\"#\" style=\"color:#0000ff\">%1</a>").arg(Q(caption).toHtmlEscaped());
}

}  // namespace

ReportPage::ReportPage(ReportActions& actions, TFANFORM& wizard, QWidget* parent)
    : QWidget(parent), actions_(actions), wizard_(wizard) {
  InitReportIcons();
  auto* grid = new QGridLayout(this);
  auto* heading = new QLabel(Q(ReportActionsTexts().Text(report_actions_text::Heading)));
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.4);
  heading->setFont(bold);
  grid->addWidget(heading, 0, 0, 1, 3);
  AddAction(grid, 1, "preview", previewLink_, previewText_, &ReportActions::PreviewReport);
  AddAction(grid, 3, "print", printLink_, printText_, &ReportActions::PrintReport);
  AddAction(grid, 5, "export", exportLink_, exportText_, &ReportActions::ExportReport);

  exportLabel_ = new QLabel;
  exportSelection_ = new QComboBox;
  exportSelection_->setObjectName(QStringLiteral("ExportSelection"));
  auto* formatRow = new QHBoxLayout;
  formatRow->addWidget(exportLabel_);
  formatRow->addWidget(exportSelection_, 1);
  grid->addLayout(formatRow, 7, 1, 1, 2);

  AddAction(grid, 8, "mail", mailLink_, mailText_, &ReportActions::mailReport);
  includeCarbon_ = new QCheckBox;
  includeCarbon_->setObjectName(QStringLiteral("CBFP_SELECT"));
  grid->addWidget(includeCarbon_, 10, 0, 1, 3);
  grid->setRowStretch(11, 1);
  grid->setColumnStretch(2, 1);
  Bind();
  Refresh();
}

// Fills two rows from `row`: the picture spans both, with the link above the explanation, so the
// next item must start at least two rows further down. The labels come back through the reference
// parameters for Bind and Refresh to use.
void ReportPage::AddAction(QGridLayout* grid, int row, const char* icon, QLabel*& link, QLabel*& explanation,
                           void (ReportActions::*handler)()) {
  auto* picture = new QToolButton;
  picture->setObjectName(QLatin1String(icon));
  picture->setIcon(QIcon(QStringLiteral(":/report/%1.svg").arg(QLatin1String(icon))));
  picture->setIconSize(QSize(40, 40));
  picture->setAutoRaise(true);
  connect(picture, &QToolButton::clicked, this, [this, handler] { Run(handler); });
  link = new QLabel;
  link->setObjectName(QStringLiteral("%1Link").arg(QLatin1String(icon)));
  link->setCursor(Qt::PointingHandCursor);
  connect(link, &QLabel::linkActivated, this, [this, handler] { Run(handler); });
  explanation = new QLabel;
  explanation->setWordWrap(true);
  grid->addWidget(picture, row, 0, 2, 1, Qt::AlignTop);
  grid->addWidget(link, row, 1, 1, 2);
  grid->addWidget(explanation, row + 1, 1, 1, 2);
}

void ReportPage::Run(void (ReportActions::*handler)()) {
  (actions_.*handler)();
  Refresh();
}

void ReportPage::Bind() {
  bindings_.Show(actions_.PreviewText, previewText_);
  bindings_.Show(actions_.PrintText, printText_);
  bindings_.Show(actions_.ExportText, exportText_);
  bindings_.Show(actions_.MailText, mailText_);
  bindings_.Show(actions_.ExportLabel, exportLabel_);
  bindings_.Bind(actions_.ExportSelection, exportSelection_);
  // The wizard's handler runs before Refresh, so the page shows the state that it leaves.
  bindings_.Bind(wizard_.CBFP_SELECT, includeCarbon_, [this] {
    wizard_.CBFP_SELECTClick();
    Refresh();
  });
}

void ReportPage::Refresh() {
  // The four links are rich text around the label's caption, which a plain label binding would not show.
  previewLink_->setText(Link(actions_.Label233.text));
  printLink_->setText(Link(actions_.Label235.text));
  exportLink_->setText(Link(actions_.Label237.text));
  mailLink_->setText(Link(actions_.Label242.text));
  exportSelection_->setToolTip(Q(actions_.ExportSelectionHint));
  bindings_.Refresh();
}

}  // namespace fvx
