/*
 * Lays out a picture, version, tagline, link and close button, and copies the model's texts into
 * them on each show. The version goes through the bindings, while the title and the link are set
 * by hand. The constructor also connects the application's error handler to the model, so it has
 * an effect before the box is ever shown.
 */
#include "desktop/shell/TAboutBoxView.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/shell/TAboutBox.h"
#include "core/shell/TAboutBoxTexts.h"
#include "desktop/forms/InitialFocus.h"
#include "desktop/forms/ScreenFit.h"
#include "desktop/shell/GuardedApplication.h"
#include "desktop/shell/ShellResources.h"
#include "desktop/shell/TLink.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

// The picture is as wide as the window and 130 high, which leaves 208 of the 338 for the text and
// the button.
constexpr int kWidth = 500;
constexpr int kHeight = 338;

}  // namespace

TAboutBoxView::TAboutBoxView(TAboutBox& model, Shell& shell, QWidget* parent)
    : QDialog(parent), model_(model), url_(new TLink(&shell, this)) {
  setObjectName(QStringLiteral("TAboutBox"));
  // Captures the model and not the dialog, so the handler depends on the model's lifetime alone.
  GuardedApplication::InstallErrorHandler(
      [&model](const std::string& message) { model.ApplicationException(message); });

  auto* picture = new QLabel(this);
  picture->setPixmap(ShellPicture(QStringLiteral("about"), QSize(kWidth, 130)));
  auto* version = new QLabel(this);
  version->setObjectName(QStringLiteral("Version"));
  bindings_.Show(model_.Version, version);
  url_->setObjectName(QStringLiteral("URL"));
  auto* tagline = new QLabel(Q(TAboutBoxTexts().Text(about_text::Tagline)), this);
  tagline->setWordWrap(true);
  auto* close = new QPushButton(Q(TAboutBoxTexts().Text(about_text::Close)), this);
  close->setObjectName(QStringLiteral("OKButton"));
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* text = new QVBoxLayout;
  text->setContentsMargins(24, 12, 24, 16);
  text->addWidget(version);
  text->addWidget(tagline);
  text->addWidget(url_, 0, Qt::AlignLeft);
  text->addStretch();
  text->addWidget(close, 0, Qt::AlignRight);
  auto* layout = new QVBoxLayout(this);
  // No outer margins, so the picture reaches the window's edges; the text block brings its own.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picture);
  layout->addLayout(text);
  FitToScreen(*this, QSize(kWidth, kHeight));
  FocusFirstInputWhenShown(*this);
}

void TAboutBoxView::showEvent(QShowEvent* event) {
  // Runs before the model is read, so that the title, version and link below include what the
  // handler sets.
  model_.FormShow();
  setWindowTitle(Q(model_.Caption));
  bindings_.Refresh();
  // A link label is the shell's own control: TLink shows its target.
  url_->setText(Q(model_.URL.caption));
  url_->URL = Q(model_.URL.URL);
  QDialog::showEvent(event);
}

}  // namespace fvx
