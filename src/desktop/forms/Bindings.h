#pragma once
// Ties a window model's controls to the widgets that show them; every window's view does it this
// way. Refresh shows each control in its widget: text, check, choice, position, page, colour,
// enabled and visible. A control tied with Bind also takes the user's change at once (the text
// typed, the box ticked, the entry chosen, the bar moved, the page turned) and then runs its
// action, when it has one: the model's handler, then what the view does after a handler. A
// control tied with Show is only shown: the user cannot change it, or the view forwards the event
// itself (a button's click).
//
// A refresh is never taken for the user's doing: widgets are set with their signals blocked, and
// what a refresh sets off in other widgets (a radio button unchecking its neighbour) is not written
// back either.
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollBar;
class QTabWidget;

namespace fvx {

class NumberLineEdit;
struct Button;
struct CheckBox;
struct ComboBox;
struct Edit;
struct Label;
struct PageControl;
struct RadioButton;
struct ScrollBar;

// How a memo's lines are kept in its control.
enum class MemoLines {
  AsShown,  // the editor's text as it stands
  CrLf,     // every line ended by CR LF, the form the setup window stores (core/setup/MemoText.h)
};

class Bindings {
 public:
  using Action = std::function<void()>;

  Bindings();

  void Show(const Label& label, QLabel* widget);
  void Show(const Button& button, QAbstractButton* widget);

  void Bind(Edit& edit, QLineEdit* widget, Action changed = {});
  void Bind(Edit& edit, NumberLineEdit* widget, Action changed = {});
  // A memo with a maximum length takes no more while the user types or pastes.
  void Bind(Edit& memo, QPlainTextEdit* widget, MemoLines lines, Action changed = {});
  void Bind(CheckBox& check, QAbstractButton* widget, Action changed = {});
  void Bind(RadioButton& radio, QAbstractButton* widget, Action changed = {});
  // Only a choice the user makes is taken: the index also moves when the list's items are replaced.
  void Bind(ComboBox& combo, QComboBox* widget, Action changed = {});
  void Bind(ScrollBar& bar, QScrollBar* widget, Action changed = {});
  // Adding the first page turns to it: pages are added before, or with the widget's signals blocked.
  void Bind(PageControl& pages, QTabWidget* widget, Action changed = {});

  // Controls are shown in the order they were tied.
  void Refresh() const;

 private:
  // What a connection runs: `write` takes the user's change into the control, then the action runs.
  template <typename... Args, typename Write>
  auto Taking(Write write, Action changed) const;
  template <typename Checkable>
  void BindCheckable(Checkable& control, QAbstractButton* widget, Action changed);

  std::vector<std::function<void()>> refreshers_;
  // How many refreshes are running; shared with the connections, which may outlive this object
  // while the window deletes its widgets.
  std::shared_ptr<int> refreshing_;
};

}  // namespace fvx
