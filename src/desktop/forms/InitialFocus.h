#pragma once
// Where the keyboard starts in a window or a page: its first field the user can reach, else its
// default button, else its first control, so that what a user types first goes where they expect.
class QTabWidget;
class QWidget;

namespace fvx {

// The first visible, enabled field below `root` in the focus chain; else the default button
// below it; else the first control in the chain; else none.
QWidget* FirstInput(const QWidget& root);
// Gives the focus to FirstInput(root), when there is one.
void FocusFirstInput(const QWidget& root);
// Focuses the window's first input each time it is shown, after its own show handler has run.
void FocusFirstInputWhenShown(QWidget& window);

// A page of a shown window that the user arrives at, by its tab or by a button, starts at its
// first input. Told after every refresh: the field that loses the focus runs its handler.
class PageArrival {
 public:
  void Refreshed(const QTabWidget& pages);

 private:
  int focusedPage_ = -1;
};

}  // namespace fvx
