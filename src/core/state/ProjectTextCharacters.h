#pragma once
// The length the wizard's customer fields allow, which is what the project file keeps of them.
#include <cstddef>

namespace fvx {

// The characters a project file keeps of a text line: of each customer text, of the carbon source title.
inline constexpr std::size_t kProjectTextCharacters = 60;

}  // namespace fvx
