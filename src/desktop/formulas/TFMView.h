#pragma once
// The window "Useful Formulas (English Units)".
#include "desktop/formulas/FormulaCalculatorView.h"

namespace fvx {

class TFM;

class TFMView : public FormulaCalculatorView {
 public:
  explicit TFMView(TFM& model, QWidget* parent = nullptr);
};

}  // namespace fvx
