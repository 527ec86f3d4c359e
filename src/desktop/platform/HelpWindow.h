#pragma once
// The help window: the program's help pages, one per topic, with contents, back and forward. A
// window of its own, never modal, kept above the window it was last asked from.
#include <QDialog>
#include <QString>

class QTextBrowser;

namespace fvx {

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // The page of `topic` ("HLP_CONTENTS", "STEP1", ...); the contents when there is none.
  void ShowTopic(const QString& topic);
  QString CurrentPage() const;

  static QString PageOf(const QString& topic);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QWidget* AskingWindow() const;
  void KeepAbove(QWidget* owner);

  QTextBrowser* browser_;
};

}  // namespace fvx
