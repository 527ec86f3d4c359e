/*
 * Checks ShortDecimal, which reads short plain decimals, against std::from_chars as the reference.
 * Where ShortDecimal gives a value, ExpectSameBits requires the identical double, first on a fixed
 * list and then on seeded random texts. A second list holds the texts it must refuse by returning
 * no value, so that a caller can turn to the general conversion.
 */
#include "core/format/ShortDecimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

namespace fvx {
namespace {

// The general conversion's value of the whole text, as the readers took it before.
std::optional<double> General(std::string_view text) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // from_chars stops at the first character it cannot use and still reports success, so the end
  // pointer is compared too; "12a" would otherwise count as 12.
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// Bit patterns are compared because == would take -0 and 0 for equal.
void ExpectSameBits(const std::string& text) {
  const auto fast = ShortDecimal(text);
  ASSERT_TRUE(fast.has_value()) << text;
  const auto general = General(text);
  ASSERT_TRUE(general.has_value()) << text;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(*fast), std::bit_cast<std::uint64_t>(*general)) << text;
}

TEST(ShortDecimal, GivesTheGeneralConversionsDouble) {
  for (const char* text : {"0",
                           "-0",
                           "0.0",
                           "-0.000",
                           "1",
                           "0.97",
                           "0.7683",
                           "0.0033",
                           "1.000",
                           "123456789012345",
                           "0.00000000000001",
                           "99999999999999.9",
                           "-12.5",
                           "000000000000001",
                           "0.1",
                           "0.3",
                           "2.675",
                           "1.005",
                           "8760",
                           "1234567.5"}) {
    ExpectSameBits(text);
  }
}

TEST(ShortDecimal, LeavesOtherTextsToTheGeneralConversion) {
  // The limit is 15 digits, leading zeros included: "0.00000000000001" has 15 and passes above,
  // one more zero makes 16 and is refused here.
  for (const char* text : {"", "-", ".", "5.", ".5", "-.5", "1.2.3", "1,5", "+1", "--1", "1e5", "inf", "nan", " 1",
                           "1 ", "0x10", "1234567890123456", "0.000000000000001", "12a"}) {
    EXPECT_FALSE(ShortDecimal(text).has_value()) << text;
  }
}

TEST(ShortDecimal, MatchesTheGeneralConversionOnManyTexts) {
  std::mt19937_64 random(18);
  for (int i = 0; i < 200000; ++i) {
    const int count = 1 + static_cast<int>(random() % 15);
    std::string text;
    if (random() % 4 == 0) text += '-';
    for (int d = 0; d < count; ++d) text += static_cast<char>('0' + random() % 10);
    // Counted from the end, so the sign does not matter: "-123" with point 1 becomes "-12.3". The
    // values 0 and count insert nothing, which keeps a digit on both sides of the point.
    const auto point = random() % static_cast<unsigned>(count + 1);
    if (point > 0 && point < static_cast<unsigned>(count)) text.insert(text.size() - point, 1, '.');
    ExpectSameBits(text);
  }
}

}  // namespace
}  // namespace fvx
