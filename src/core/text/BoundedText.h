#pragma once
// A text of at most N characters (Text[N]): longer input is cut to N. Texts are UTF-8 and
// characters, not bytes, are counted, so a cut never splits a letter.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/text/Utf8.h"

namespace fvx {

template <std::size_t N>
class BoundedText {
 public:
  BoundedText() = default;
  BoundedText(std::string_view text) : text_(Utf8Prefix(text, N)) {}  // NOLINT: a text converts freely
  BoundedText& operator=(std::string_view text) {
    text_ = Utf8Prefix(text, N);
    return *this;
  }
  const std::string& str() const { return text_; }
  operator const std::string&() const { return text_; }  // NOLINT
  bool empty() const { return text_.empty(); }
  static constexpr std::size_t capacity = N;
  friend bool operator==(const BoundedText& a, const BoundedText& b) = default;
  friend bool operator==(const BoundedText& a, std::string_view b) { return a.text_ == b; }

 private:
  std::string text_;
};

}  // namespace fvx
