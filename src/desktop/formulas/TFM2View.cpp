/*
 * Forwards its model and parent to FormulaCalculatorView and adds no behaviour.
 */
#include "desktop/formulas/TFM2View.h"

#include "core/formulas/TFM2.h"

namespace fvx {

TFM2View::TFM2View(TFM2& model, QWidget* parent) : FormulaCalculatorView(model, parent) {}

}  // namespace fvx
