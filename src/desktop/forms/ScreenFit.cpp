#include "desktop/forms/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace fvx {
namespace {

// The smallest a window of the program may be made: every one still shows a few controls.
constexpr QSize kSmallest{240, 160};
// Room left around a control scrolled into view, where there is room for it, as Qt leaves it.
constexpr int kViewMargin = 50;

// The size a window of `wanted` size takes in `room`, the screen's free area less the frame.
QSize FittedSize(QSize wanted, QSize room) { return wanted.boundedTo(room.expandedTo(kSmallest)); }

// The frame's corner nearest to `corner` at which a frame of `outer` size lies in `available`.
QPoint Inside(QPoint corner, QSize outer, QRect available) {
  return {std::clamp(corner.x(), available.left(), std::max(available.left(), available.right() + 1 - outer.width())),
          std::clamp(corner.y(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height()))};
}

// The window's children go onto one page of its designed size in a scroll area that fills it.
QScrollArea* ScrollContent(QWidget& window, QSize designedSize) {
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("ScreenFitContent"));
  // Taking the layout takes the widgets it holds along with it.
  if (QLayout* layout = window.layout()) content->setLayout(layout);
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    const QRect place = child->geometry();
    child->setParent(content);
    child->setGeometry(place);
  }
  if (!designedSize.isEmpty()) content->setFixedSize(designedSize);
  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("ScreenFitScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidget(content);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  return scroll;
}

// The fitter's name among the window's children, where a later change of the size finds it.
constexpr const char* kFitterName = "ScreenFitter";

class ScreenFitter : public QObject {
 public:
  void ChangeDesignedSize(QSize designedSize) {
    if (sizing_ != WindowSizing::Fixed || designedSize == designed_) return;
    designed_ = designedSize;
    scroll_->widget()->setFixedSize(designed_);
    window_.setMinimumSize(kSmallest.boundedTo(designed_));
    window_.setMaximumSize(designed_);
    window_.resize(designed_);
  }

  ScreenFitter(QWidget& window, QSize designedSize, WindowSizing sizing)
      : QObject(&window), window_(window), designed_(designedSize), sizing_(sizing) {
    setObjectName(QString::fromLatin1(kFitterName));
    window.installEventFilter(this);
    if (sizing == WindowSizing::Resizable) {
      window.resize(designedSize);
      return;
    }
    scroll_ = ScrollContent(window, sizing == WindowSizing::Fixed ? designedSize : QSize());
    if (sizing == WindowSizing::Fixed) {
      if (!designedSize.isEmpty()) window.setFixedSize(designedSize);
    } else {
      scroll_->setWidgetResizable(true);  // the content grows with the window, shrinks to its smallest
      window.resize(designedSize);
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { KeepInView(now); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && !event->spontaneous()) {
      if (event->type() == QEvent::Show) Showing();
      if (event->type() == QEvent::Hide) place_ = window_.pos();
    } else if (watched == &window_ && settling_ && FrameKnown()) {
      // The window manager's first word on the window tells its frame; the check waits until
      // that event is handled.
      settling_ = false;
      QMetaObject::invokeMethod(
          this, [this] { KeepFrameOnScreen(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // The screen's free area, on the screen the window opens on.
  QRect Available() const {
    const QWidget* anchor = window_.parentWidget() ? window_.parentWidget()->window() : &window_;
    const QScreen* screen = anchor->screen();
    return screen ? screen->availableGeometry() : QRect();
  }
  bool FrameKnown() const { return window_.windowHandle() && !window_.windowHandle()->frameMargins().isNull(); }
  QMargins Frame() const { return FrameKnown() ? window_.windowHandle()->frameMargins() : AssumedFrame; }

  // A window placed before the window manager told its frame reaches past the screen's free area
  // where the frame takes more than the one assumed (the title bar above the screen's top, the
  // bottom edge below it): it is fitted and placed again with the frame it has.
  void KeepFrameOnScreen() {
    const QRect available = Available();
    if (available.isEmpty() || available.contains(window_.frameGeometry())) return;
    const QMargins frame = Frame();
    const QSize room = (available - frame).size();
    if (sizing_ == WindowSizing::Fixed) {
      SizeFixed(room);
    } else {
      window_.resize(FittedSize(window_.size(), room));
    }
    window_.move(Inside(window_.pos(), window_.size().grownBy(frame), available));
  }

  // Before the window appears: its size for this screen, then its place.
  void Showing() {
    const QRect available = Available();
    if (available.isEmpty()) return;
    const QMargins frame = Frame();
    const QSize room = (available - frame).size();
    if (sizing_ == WindowSizing::Fixed) {
      SizeFixed(room);
    } else {
      window_.resize(FittedSize(first_ ? designed_ : window_.size(), room));
    }
    Place(available, window_.size().grownBy(frame));
    first_ = false;
    settling_ = !FrameKnown();
  }

  // The place is the frame's corner; the whole frame of `outer` size stays on the screen.
  void Place(QRect available, QSize outer) {
    if (place_) {
      // Moved, a dialog is not centred again by its own showing.
      window_.move(Inside(*place_, outer, available));
    } else if (first_ && qobject_cast<QDialog*>(&window_) == nullptr) {
      // A dialog centres itself over its parent; a main window is centred on the screen.
      window_.move(available.center() - QRect(QPoint(), outer).center());
    }
  }

  // The control that takes the focus, by Tab or because a page starts there, is scrolled into
  // view; so are the tabs of its page where both fit, for the user goes on by them.
  void KeepInView(QWidget* focused) {
    if (focused == nullptr || !scroll_->widget()->isAncestorOf(focused)) return;
    ShowBeginning(*focused);
    for (QWidget* above = focused->parentWidget(); above != scroll_->widget(); above = above->parentWidget()) {
      auto* tabs = qobject_cast<QTabWidget*>(above);
      if (tabs == nullptr) continue;
      const QPoint scrolled = Scrolled();
      ShowBeginning(*tabs->tabBar());
      if (!Shows(*focused)) {
        scroll_->horizontalScrollBar()->setValue(scrolled.x());
        scroll_->verticalScrollBar()->setValue(scrolled.y());
      }
      break;
    }
  }

  // Of a control larger than half the view, the beginning is shown: where its text starts.
  QRect Beginning(const QWidget& control) const {
    const QSize half = scroll_->viewport()->size() / 2;
    return QRect(control.mapTo(scroll_->widget(), QPoint(0, 0)), control.size().boundedTo(half.expandedTo({1, 1})));
  }
  void ShowBeginning(const QWidget& control) {
    const QRect part = Beginning(control);
    scroll_->ensureVisible(part.center().x(), part.center().y(), part.width() / 2 + kViewMargin,
                           part.height() / 2 + kViewMargin);
  }
  bool Shows(const QWidget& control) const {
    const QRect shown(scroll_->widget()->mapTo(scroll_->viewport(), Beginning(control).topLeft()),
                      Beginning(control).size());
    return scroll_->viewport()->rect().contains(shown);
  }
  QPoint Scrolled() const { return {scroll_->horizontalScrollBar()->value(), scroll_->verticalScrollBar()->value()}; }

  void SizeFixed(QSize room) {
    if (designed_.isEmpty()) {
      designed_ = scroll_->widget()->sizeHint();
      scroll_->widget()->setFixedSize(designed_);
    }
    const QSize fitted = FittedSize(designed_, room);
    if (fitted == designed_) {
      window_.setFixedSize(designed_);
      return;
    }
    window_.setMinimumSize(kSmallest.boundedTo(fitted));
    window_.setMaximumSize(designed_);
    window_.resize(fitted);
  }

  QWidget& window_;
  QSize designed_;
  WindowSizing sizing_;
  QScrollArea* scroll_ = nullptr;
  std::optional<QPoint> place_;
  bool first_ = true;
  bool settling_ = false;  // shown before its frame was known: checked once the frame is
};

}  // namespace

void FitToScreen(QWidget& window, QSize designedSize, WindowSizing sizing) {
  new ScreenFitter(window, designedSize, sizing);
}

void ChangeDesignedSize(QWidget& window, QSize designedSize) {
  // The fitter has no meta-object of its own, so it is found by its name.
  if (auto* fitter = window.findChild<QObject*>(QString::fromLatin1(kFitterName), Qt::FindDirectChildrenOnly)) {
    static_cast<ScreenFitter*>(fitter)->ChangeDesignedSize(designedSize);
  }
}

}  // namespace fvx
