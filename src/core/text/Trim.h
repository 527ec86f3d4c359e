#pragma once
// Removing leading or trailing blanks (the space character only; tabs stay).
#include <string_view>

namespace fvx {

std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);

}  // namespace fvx
