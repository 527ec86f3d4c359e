#pragma once
// How a window meets the screen it opens on: at its designed size when that fits, else as large
// as the screen's free area allows with its content scrolling, so every control stays reachable;
// and shown again where it was when last closed.
#include <QMargins>
#include <QSize>

class QWidget;

namespace fvx {

enum class WindowSizing {
  Fixed,      // laid out for its designed size only: the content scrolls when the screen is smaller
  Resizable,  // laid out for any size: only made to fit
  // Laid out for any size down to the smallest its layout takes; on a screen smaller than that,
  // the content scrolls.
  Scrolling,
};

// Call at the end of the window's constructor, once every child exists. An empty designed size
// is the size the window's layout asks for when it is first shown, styled.
void FitToScreen(QWidget& window, QSize designedSize, WindowSizing sizing = WindowSizing::Fixed);

// A window fitted with `WindowSizing::Fixed` whose content grows or shrinks while it is hidden:
// its next showing fits `designedSize` instead.
void ChangeDesignedSize(QWidget& window, QSize designedSize);

// What the window manager's frame takes until the window is on screen and its frame is known.
inline constexpr QMargins AssumedFrame{4, 30, 4, 4};

}  // namespace fvx
