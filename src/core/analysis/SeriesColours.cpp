#include "core/analysis/SeriesColours.h"

#include <array>

namespace fvx {
namespace {

// Slots without a designed colour keep one colour across all six styles, so a control method is
// recognised when the style changes; magenta rather than yellow for slot 5, which fades on white.
Colour AutomaticColour(int slot) {
  static constexpr std::array<Colour, 5> palette{colours::Lime, colours::Red, colours::Blue, colours::Green,
                                                 colours::Fuchsia};
  return palette[static_cast<std::size_t>((slot - 1) % 5)];
}

}  // namespace

Colour SlotColour(SeriesKind kind, int slot) {
  if (slot == 1) return colours::Lime;
  if (slot == 3) return colours::Blue;
  // The fast-line chart's designed red slot 2 and green slot 4 are the palette's own colours.
  if (slot == 5 && (kind == SeriesKind::FastLine || kind == SeriesKind::Point)) return colours::Yellow;
  return AutomaticColour(slot);
}

}  // namespace fvx
