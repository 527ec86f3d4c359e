#pragma once
// The fixed-point text of a value as every figure is rounded: an exact half away from zero, every
// other value to the nearer side; "." before the decimals and no grouping. The text is kept in
// place when it is short, as nearly every figure is, so making one allocates nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fvx {

class FixedText {
 public:
  // `magnitude` is finite and not below zero; a negative zero is written with its "-".
  // Decimals below zero count as none.
  FixedText(double magnitude, int decimals);
  FixedText(const FixedText&) = delete;
  FixedText& operator=(const FixedText&) = delete;

  std::string_view Text() const { return {text_, size_}; }
  // The text before the point, and the decimals after it (empty when there are none).
  std::string_view Whole() const { return Text().substr(0, wholeSize_); }
  std::string_view Decimals() const { return Text().substr(wholeSize_ < size_ ? wholeSize_ + 1 : size_); }

 private:
  char* Room(std::size_t size);
  void Place(std::uint64_t units, std::size_t unitDecimals, std::size_t zeros);
  void Keep(std::string text);

  std::array<char, 40> inPlace_;  // not cleared: size_ says where the text ends
  std::string onHeap_;            // the text when it does not fit in place
  char* text_ = inPlace_.data();
  std::size_t size_ = 0;
  std::size_t wholeSize_ = 0;
};

}  // namespace fvx
