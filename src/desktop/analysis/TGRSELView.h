#pragma once
// The graph type picker window over its model: six thumbnails drawn by the chart painter, each
// in a frame that marks the current choice, "Select Graph Type" and "&Close".
#include <QDialog>
#include <array>

#include "desktop/forms/Bindings.h"

class QFrame;
class QToolButton;

namespace fvx {

class TGRSEL;
struct ProjectState;

class TGRSELView : public QDialog {
  Q_OBJECT

 public:
  TGRSELView(TGRSEL& model, const ProjectState& state, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Refresh();

  TGRSEL& model_;
  Bindings bindings_;
  std::array<QFrame*, 6> frames_{};
};

}  // namespace fvx
