/*
 * Both functions return views into the caller's text, which must outlive them; an empty or
 * all-blank text gives an empty view.
 */
#include "core/text/Trim.h"

namespace fvx {

std::string_view TrimLeft(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view TrimRight(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

}  // namespace fvx
