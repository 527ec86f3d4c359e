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

  // The text before the point, never empty, and the decimals after it (empty when there are none).
  std::string_view Whole() const { return whole_; }
  std::string_view Decimals() const { return decimals_; }

 private:
  void Place(std::uint64_t units, std::size_t unitDecimals);
  std::string_view Zeros(std::size_t count);
  void Keep(std::string text);

  std::array<char, 24> inPlace_;  // not cleared: the views say where the digits are
  std::string onHeap_;            // the text when it does not fit in place
  std::string_view whole_;
  std::string_view decimals_;
};

}  // namespace fvx
