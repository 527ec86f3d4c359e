/*
 * Shows a picker dialog with chart thumbnails in a three-column grid, over a TGRSEL model. The
 * constructor draws each thumbnail once and builds the widgets. A click hands the picture's series
 * kind to the model, and Refresh then copies the model's frame flags into the borders. Showing the
 * dialog runs FormShow before that refresh, so the marks are current when the window appears. The
 * model is held by reference and must outlive the dialog.
 */
#include "desktop/analysis/TGRSELView.h"

#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/analysis/TGRSEL.h"
#include "core/format/NumberFormat.h"
#include "core/state/ProjectState.h"
#include "desktop/forms/InitialFocus.h"
#include "desktop/forms/ScreenFit.h"
#include "render/ChartPainter.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

constexpr QSize kThumbnail{120, 90};

QPixmap Thumbnail(SeriesKind kind, const ProjectState& state) {
  QPixmap pixmap(kThumbnail);
  QPainter painter(&pixmap);
  // 200 by 150 has the same 4:3 shape as the 120 by 90 thumbnail, a factor of 0.6 on both axes.
  ChartPainter(SeparatorsOf(state), QSizeF(200, 150))
      .Paint(painter, QRectF(QPointF(0, 0), QSizeF(kThumbnail)), TGRSEL::Thumbnail(kind));
  return pixmap;
}

// A hidden frame keeps its place in the grid: only its border changes colour.
QString FrameStyle(const QString& name, bool marked) {
  // The rule finds its frame by object name, so the name must be set before Refresh asks for a
  // style.
  return QStringLiteral("QFrame#%1 { border: 2px solid %2; }")
      .arg(name, marked ? QStringLiteral("navy") : QStringLiteral("transparent"));
}

}  // namespace

TGRSELView::TGRSELView(TGRSEL& model, const ProjectState& state, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(Q(model_.Caption));
  auto* heading = new QLabel(this);
  bindings_.Show(model_.Label1, heading);
  auto* grid = new QGridLayout;
  // Pictures must have exactly six entries: frames_[i] is unchecked, and Refresh later
  // dereferences all six slots and indexes Pictures with the same i.
  for (std::size_t i = 0; i < model_.Pictures.size(); ++i) {
    const GraphPicture& picture = model_.Pictures[i];
    // The frame stands behind the picture and shows only its border.
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
    auto* button = new QToolButton(frame);
    button->setObjectName(Q(picture.name));
    button->setToolTip(Q(picture.hint));
    button->setIcon(Thumbnail(picture.graphType, state));
    button->setIconSize(kThumbnail);
    button->setAutoRaise(true);
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(4, 4, 4, 4);
    inner->addWidget(button);
    const SeriesKind graphType = picture.graphType;
    connect(button, &QToolButton::clicked, this, [this, graphType] {
      model_.ImageClick(graphType);
      Refresh();
    });
    frames_[i] = frame;
    // Rows fill left to right: i = 4 lands in row 1, column 1.
    grid->addWidget(frame, static_cast<int>(i / 3), static_cast<int>(i % 3));
  }
  auto* close = new QPushButton(this);
  close->setObjectName(QStringLiteral("close_button"));
  bindings_.Show(model_.close_button, close);
  // Closing reports a rejected dialog even after a choice, which the model already received with
  // the click.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(grid);
  layout->addWidget(close, 0, Qt::AlignRight);
  bindings_.Refresh();
  FitToScreen(*this, QSize());
  FocusFirstInputWhenShown(*this);
}

void TGRSELView::showEvent(QShowEvent* event) {
  model_.FormShow();
  Refresh();
  QDialog::showEvent(event);
}

void TGRSELView::Refresh() {
  bindings_.Refresh();
  // The frames stand for the pictures' frame flags, which are no control of their own.
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    const bool marked = model_.Pictures[i].frameVisible;
    frames_[i]->setProperty("marked", marked);
    frames_[i]->setStyleSheet(FrameStyle(frames_[i]->objectName(), marked));
  }
}

}  // namespace fvx
