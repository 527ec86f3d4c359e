/*
 * Holds RoundHalfAway to the result of std::round for long double, bit for bit. A table of chosen
 * values covers signed zeros, halves, the sizes around 2^63 and the special values. Two random
 * loops then cover ordinary amounts with long fractions, and halves of many sizes with their
 * nearest neighbours.
 */
#include "core/estimate/StepPower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace fvx {
namespace {

// Comparing bytes keeps -0.0 apart from 0.0, which == would call equal.
bool SameBits(Extended a, Extended b) {
  // Only the 80 bits of the value: the padding of a long double holds anything.
  return std::memcmp(&a, &b, 10) == 0;
}

TEST(RoundHalfAway, IsTheLibrarysRounding) {
  // The largest value under a half, 0.5 - 2^-65. Adding 0.5 gives 1 - 2^-65, which has no exact
  // long double and rounds to 1, so rounding by adding a half and cutting off would give 1 instead
  // of 0.
  const Extended below = std::nextafter(0.5L, 0.0L);
  const Extended cases[] = {0,
                            -0.0L,
                            0.5L,
                            -0.5L,
                            1.5L,
                            2.5L,
                            -2.5L,
                            below,
                            -below,
                            1e18L,
                            -1e18L,
                            4.7e18L,
                            1e300L,
                            1213.5L,
                            1213.49999999999999L,
                            0.1L,
                            -12.75L,
                            3.5L,
                            -3.5L,
                            0x1p62L + 0.5L,
                            -(0x1p62L + 1.5L),
                            0x1p63L - 0.5L,
                            0x1p63L - 1.5L,
                            -(0x1p63L - 0.5L),
                            std::nextafter(0x1p63L, 0.0L),
                            0x1p63L,
                            -0x1p63L,
                            0x1p63L + 1,
                            0x1p64L,
                            std::numeric_limits<Extended>::denorm_min(),
                            -std::numeric_limits<Extended>::denorm_min(),
                            std::numeric_limits<Extended>::max(),
                            std::numeric_limits<Extended>::infinity(),
                            -std::numeric_limits<Extended>::infinity(),
                            std::numeric_limits<Extended>::quiet_NaN()};
  for (const Extended value : cases) {
    SCOPED_TRACE(static_cast<double>(value));
    // A NaN has many bit patterns, so only its being one is checked.
    if (std::isnan(value)) {
      EXPECT_TRUE(std::isnan(RoundHalfAway(value)));
      continue;
    }
    EXPECT_TRUE(SameBits(RoundHalfAway(value), std::round(value)));
  }
  std::mt19937_64 random(23);
  std::uniform_real_distribution<double> costs(-1e7, 1e7);
  for (int i = 0; i < 100000; ++i) {
    const Extended value = static_cast<Extended>(costs(random)) * 100 / 7;
    ASSERT_TRUE(SameBits(RoundHalfAway(value), std::round(value))) << static_cast<double>(value);
  }
  // Halves, odd and even, at every size up to where halves end, and their neighbours.
  std::uniform_int_distribution<long long> wholes(0, (1LL << 62) - 1);
  for (int i = 0; i < 100000; ++i) {
    // The shift spreads the sizes: an unshifted draw can come close to 2^62, while one shifted by
    // 61 is 0 or 1 and gives 0.5 or 1.5. The whole part takes at most 62 bits, so the added half
    // still fits the 64-bit mantissa exactly.
    const Extended half = static_cast<Extended>(wholes(random) >> (i % 62)) + 0.5L;
    for (const Extended value : {half, -half, std::nextafter(half, 0.0L), std::nextafter(half, 0x1p63L)}) {
      ASSERT_TRUE(SameBits(RoundHalfAway(value), std::round(value))) << static_cast<double>(value);
    }
  }
}

}  // namespace
}  // namespace fvx
