/*
 * Hands its model and parent to FormulaCalculatorView, adding no behaviour.
 */
#include "desktop/formulas/TFMView.h"

#include "core/formulas/TFM.h"

namespace fvx {

TFMView::TFMView(TFM& model, QWidget* parent) : FormulaCalculatorView(model, parent) {}

}  // namespace fvx
