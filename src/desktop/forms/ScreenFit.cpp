#include "desktop/forms/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace fvx {
namespace {

// The smallest a window of the program may be made: every one still shows a few controls.
constexpr QSize kSmallest{240, 160};

// The size a window of `wanted` size takes in `room`, the screen's free area less the frame.
QSize FittedSize(QSize wanted, QSize room) { return wanted.boundedTo(room.expandedTo(kSmallest)); }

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
    if (sizing == WindowSizing::Fixed) {
      scroll_ = ScrollContent(window, designedSize);
      if (!designedSize.isEmpty()) window.setFixedSize(designedSize);
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { KeepInView(now); });
    } else {
      window.resize(designedSize);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && !event->spontaneous()) {
      if (event->type() == QEvent::Show) Showing();
      if (event->type() == QEvent::Hide) place_ = window_.pos();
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
  QMargins Frame() const {
    const QMargins frame = window_.windowHandle() ? window_.windowHandle()->frameMargins() : QMargins();
    return frame.isNull() ? AssumedFrame : frame;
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
  }

  // The place is the frame's corner; the whole frame of `outer` size stays on the screen.
  void Place(QRect available, QSize outer) {
    if (place_) {
      // Moved, a dialog is not centred again by its own showing.
      window_.move(
          std::clamp(place_->x(), available.left(), std::max(available.left(), available.right() + 1 - outer.width())),
          std::clamp(place_->y(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height())));
    } else if (first_ && qobject_cast<QDialog*>(&window_) == nullptr) {
      // A dialog centres itself over its parent; a main window is centred on the screen.
      window_.move(available.center() - QRect(QPoint(), outer).center());
    }
  }

  // The control that takes the focus, by Tab or because a page starts there, is scrolled into view.
  void KeepInView(QWidget* focused) {
    if (focused != nullptr && scroll_->widget()->isAncestorOf(focused)) scroll_->ensureWidgetVisible(focused);
  }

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
