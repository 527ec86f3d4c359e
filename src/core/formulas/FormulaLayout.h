#pragma once
// How a formula calculator's controls sit on its pages: pages of groups, each group a formula
// with its input rows, its "Calculate" button and its result. Both windows share the layout;
// the views build their widgets from it.
#include <string>
#include <vector>

#include "core/forms/Button.h"
#include "core/forms/ComboBox.h"
#include "core/forms/Label.h"
#include "core/formulas/NumberField.h"

namespace fvx {

enum class Formula {
  FanPower,
  PumpPower,
  RotatingPower,
  LinearPower,
  TorqueFromPower,
  TorqueFromForce,
  AccelerationTorque,
  SynchronousSpeed,
  Slip,
  Resistance,
  Current,
  Voltage,
  ThreePhase
};

// One line of a group: a caption, then a number field with its unit text or a list, or both.
// Names are those of the controls, for the widgets built from them.
struct FormulaRow {
  std::string caption;
  std::string fieldName;
  NumberField* field = nullptr;
  std::string unit;
  std::string listName;
  ComboBox* list = nullptr;
};

struct FormulaGroup {
  std::string heading;
  Formula formula;
  std::vector<FormulaRow> rows;
  std::string calculateName;
  Button calculate;
  std::string resultName;
  Label* result = nullptr;
};

struct FormulaPage {
  std::string caption;
  std::vector<FormulaGroup> groups;
};

}  // namespace fvx
