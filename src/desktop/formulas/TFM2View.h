#pragma once
// The window "Useful Formulas (Metric Units)".
#include "desktop/formulas/FormulaCalculatorView.h"

namespace fvx {

class TFM2;

class TFM2View : public FormulaCalculatorView {
 public:
  explicit TFM2View(TFM2& model, QWidget* parent = nullptr);
};

}  // namespace fvx
