#pragma once
// A colour as the windows and charts name it; views turn it into their toolkit's colour.
#include <cstdint>

namespace fvx {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

namespace colours {
inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour White{255, 255, 255};
inline constexpr Colour Red{255, 0, 0};
inline constexpr Colour Maroon{128, 0, 0};
inline constexpr Colour Green{0, 128, 0};
inline constexpr Colour Lime{0, 255, 0};
inline constexpr Colour Blue{0, 0, 255};
inline constexpr Colour Navy{0, 0, 128};
inline constexpr Colour Yellow{255, 255, 0};
inline constexpr Colour Silver{192, 192, 192};
inline constexpr Colour Gray{128, 128, 128};
inline constexpr Colour Teal{0, 128, 128};
inline constexpr Colour Fuchsia{255, 0, 255};
inline constexpr Colour Aqua{0, 255, 255};
inline constexpr Colour Olive{128, 128, 0};
inline constexpr Colour Purple{128, 0, 128};
}  // namespace colours

}  // namespace fvx
