#pragma once
// Keeps widgets showing the model controls they stand for: after every handler the view calls
// Refresh, and each widget takes text, visibility, enabled state, colour and check state from its
// control. Widgets are updated with their signals blocked, so a refresh never runs a handler.
#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace fvx {

struct Button;
struct CheckBox;
struct ComboBox;
struct Edit;
struct Label;
struct RadioButton;

class WidgetBindings {
 public:
  void Bind(const Label& label, QLabel* widget);
  void Bind(const Edit& edit, QLineEdit* widget);
  void Bind(const Button& button, QAbstractButton* widget);
  void Bind(const RadioButton& radio, QRadioButton* widget);
  void Bind(const CheckBox& check, QCheckBox* widget);
  void Bind(const ComboBox& combo, QComboBox* widget);
  void Refresh() const;

 private:
  std::vector<std::function<void()>> refreshers_;
};

}  // namespace fvx
