#pragma once
// The fills a series can take: solid for colour screens and printers, hatches that tell the
// series apart on a black-and-white printer.
#include <array>

namespace fvx {

enum class FillPattern { Solid, BackwardDiagonal, Cross, DiagonalCross, ForwardDiagonal, Horizontal };

// The hatch of slots 1 to 5 when the user asks for patterns.
inline constexpr std::array<FillPattern, 5> kSlotPatterns{FillPattern::BackwardDiagonal, FillPattern::Cross,
                                                          FillPattern::DiagonalCross, FillPattern::ForwardDiagonal,
                                                          FillPattern::Horizontal};

}  // namespace fvx
