#pragma once
// The company logo window over its model: the 250 x 100 preview and three buttons.
#include <QDialog>

#include "desktop/forms/Bindings.h"

class QLabel;
class QPushButton;

namespace fvx {

class TCLG;
class ImagePictureBox;

class TCLGView : public QDialog {
  Q_OBJECT

 public:
  TCLGView(TCLG& model, const ImagePictureBox& picture, QWidget* parent = nullptr);

  // Escape answers as Cancel does, since the window has no close box.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Refresh();

  TCLG& model_;
  const ImagePictureBox& picture_;
  QLabel* LG1_;
  QPushButton* ok_;
  QPushButton* select_;
  QPushButton* cancel_;
  Bindings bindings_;
};

}  // namespace fvx
