#include "desktop/platform/HelpWindow.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/shell/HelpWindowTexts.h"
#include "desktop/platform/QtConversions.h"

namespace fvx {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpWindow"));
  resize(760, 620);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenExternalLinks(true);

  auto* contents = new QPushButton(Q(HelpWindowTexts().Text(help_text::Contents)), this);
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
  connect(browser_, &QTextBrowser::sourceChanged, this,
          [this] { setWindowTitle(browser_->documentTitle()); });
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
}

QString HelpWindow::PageOf(const QString& topic) { return QStringLiteral("qrc:/help/%1.html").arg(topic); }

void HelpWindow::ShowTopic(const QString& topic) {
  const QString page = PageOf(topic);
  const bool exists = QFile::exists(QStringLiteral(":/help/%1.html").arg(topic));
  browser_->setSource(QUrl(exists ? page : PageOf(QStringLiteral("HLP_CONTENTS"))));
  // Over a modal window the help must be modal too, or it could not be scrolled or closed.
  const Qt::WindowModality modality = QApplication::activeModalWidget() && QApplication::activeModalWidget() != this
                                          ? Qt::ApplicationModal
                                          : Qt::NonModal;
  if (isVisible() && windowModality() != modality) hide();
  setWindowModality(modality);
  show();
  raise();
  activateWindow();
}

QString HelpWindow::CurrentPage() const { return browser_->source().toString(); }

}  // namespace fvx
