#pragma once
// The help window: the program's help pages, one per topic, with contents, back and forward.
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

 private:
  QTextBrowser* browser_;
};

}  // namespace fvx
