#pragma once
// Where the keyboard starts in a window or a page: its default button, else its first field, else
// its first control the user can reach, so that what a user types first goes where they expect.
class QTabWidget;
class QWidget;

namespace fvx {

// The first visible, enabled field below `page` in the focus chain; else the first such control,
// page tabs aside; else none.
QWidget* FirstField(const QWidget& page);
// The window's visible default button, else its first field.
QWidget* FirstInput(const QWidget& window);
// Gives the focus to FirstInput(window), when there is one.
void FocusFirstInput(const QWidget& window);
// Focuses the window's first input each time it is shown, after its own show handler has run.
void FocusFirstInputWhenShown(QWidget& window);

// A page of a shown window that the user arrives at, by its tab or by a button, starts at its
// first field; a default button elsewhere in the window does not count. Told at the end of every
// refresh: the field that loses the focus runs its handler, which refreshes the window again.
class PageArrival {
 public:
  void Refreshed(const QTabWidget& pages);
  // The window is being shown: whatever page it shows, the user arrives at it.
  void Showing() { focusedPage_ = -1; }

 private:
  int focusedPage_ = -1;
};

}  // namespace fvx
