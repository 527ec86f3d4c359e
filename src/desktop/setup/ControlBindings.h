#pragma once
// Pairs of model controls and the widgets that show them: Refresh copies every model control
// into its widget, Collect copies what the user changed back, so a view forwards an event as
// Collect, the model's handler, Refresh.
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace fvx {

struct Button;
struct CheckBox;
struct Edit;
struct RadioButton;

class ControlBindings {
 public:
  void Add(Edit& model, QLineEdit* widget);
  void AddMemo(Edit& model, QPlainTextEdit* widget);
  void Add(CheckBox& model, QAbstractButton* widget);
  void Add(RadioButton& model, QAbstractButton* widget);
  void Add(Button& model, QPushButton* widget);

  void Refresh();
  void Collect();

 private:
  template <typename Model, typename Widget>
  struct Pair {
    Model* model;
    Widget* widget;
  };
  std::vector<Pair<Edit, QLineEdit>> edits_;
  std::vector<Pair<Edit, QPlainTextEdit>> memos_;
  std::vector<Pair<CheckBox, QAbstractButton>> checks_;
  std::vector<Pair<RadioButton, QAbstractButton>> radios_;
  std::vector<Pair<Button, QPushButton>> buttons_;
};

}  // namespace fvx
