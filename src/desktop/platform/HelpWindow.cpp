#include "desktop/platform/HelpWindow.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/shell/HelpWindowTexts.h"
#include "desktop/forms/ScreenFit.h"
#include "render/QtConversions.h"

namespace fvx {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpWindow"));
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenExternalLinks(true);

  auto* contents = new QPushButton(Q(HelpWindowTexts().Text(help_text::Contents)), this);
  contents->setObjectName(QStringLiteral("HelpContents"));
  auto* back = new QPushButton(Q(HelpWindowTexts().Text(help_text::Back)), this);
  auto* forward = new QPushButton(Q(HelpWindowTexts().Text(help_text::Forward)), this);
  auto* close = new QPushButton(Q(HelpWindowTexts().Text(help_text::Close)), this);
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(QStringLiteral("HLP_CONTENTS")); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(browser_->documentTitle()); });
  connect(close, &QPushButton::clicked, this, &QDialog::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  FitToScreen(*this, QSize(760, 620), WindowSizing::Resizable);
}

QString HelpWindow::PageOf(const QString& topic) { return QStringLiteral("qrc:/help/%1.html").arg(topic); }

void HelpWindow::ShowTopic(const QString& topic) {
  const bool exists = QFile::exists(QStringLiteral(":/help/%1.html").arg(topic));
  browser_->setSource(QUrl(PageOf(exists ? topic : QStringLiteral("HLP_CONTENTS"))));
  KeepAbove(AskingWindow());
  show();
  raise();
  activateWindow();
}

// The modal window that blocks the rest, else the active one; none when the help asks itself.
QWidget* HelpWindow::AskingWindow() const {
  QWidget* asking = QApplication::activeModalWidget();
  if (asking == nullptr) asking = QApplication::activeWindow();
  return asking == this ? nullptr : asking;
}

// A tool window of the window that asked: the window manager keeps it above that window, also
// when that window is clicked, and it takes input beside it even while that window is modal; it
// keeps its place when it moves to another owner.
void HelpWindow::KeepAbove(QWidget* owner) {
  if (owner == nullptr || owner == parentWidget()) return;
  setParent(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                       Qt::WindowCloseButtonHint);
}

// Some window managers raise a modal window that is clicked above the windows it owns: while the
// help is up, a click into its owner puts it back above, once the window manager is done.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool intoOwner = event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
                         parentWidget() != nullptr && static_cast<QWidget*>(watched)->window() == parentWidget();
  if (intoOwner) QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
  return QDialog::eventFilter(watched, event);
}

void HelpWindow::showEvent(QShowEvent* event) {
  qApp->installEventFilter(this);
  QDialog::showEvent(event);
}

void HelpWindow::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(this);
  QDialog::hideEvent(event);
}

QString HelpWindow::CurrentPage() const { return browser_->source().toString(); }

}  // namespace fvx
