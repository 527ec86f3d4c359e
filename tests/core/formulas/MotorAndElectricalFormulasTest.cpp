// Synchronous speed, slip, Ohm's law and three-phase power against textbook values.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/formulas/ElectricalFormulas.h"
#include "core/formulas/MotorFormulas.h"

namespace fvx {
namespace {

TEST(MotorFormulas, PolesAreEvenAndAtLeastTwo) {
  struct Case {
    double typed, used;
  };
  // Odd numbers go up to the next even one, anything below 2 becomes 2, and 98 is the ceiling, so
  // 99 comes down. A fraction above an even number is kept (2.4), while one above an odd number
  // goes up to a whole even number (3.4 gives 4).
  const std::vector<Case> cases{{4, 4},  {3, 4},   {5, 6},   {1, 2},   {0, 2},     {0.5, 2},
                                {-3, 2}, {97, 98}, {99, 98}, {98, 98}, {2.4, 2.4}, {3.4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_DOUBLE_EQ(CorrectedPoles(c.typed), c.used);
  }
}

TEST(MotorFormulas, SynchronousSpeedAndSlip) {
  // 120 f / p: the usual nameplate speeds of 50 and 60 Hz motors.
  struct Case {
    double hz, poles, rpm;
  };
  // For 60 Hz and 4 poles: 120 × 60 / 4 = 1800.
  for (const Case& c : std::vector<Case>{{60, 2, 3600}, {60, 4, 1800}, {60, 6, 1200}, {50, 4, 1500}, {50, 8, 750}}) {
    SCOPED_TRACE(c.rpm);
    EXPECT_DOUBLE_EQ(SynchronousSpeed(c.hz, c.poles), c.rpm);
  }
  // The lag is taken relative to the synchronous speed: 50 / 1800 = 2.7778 %, and below 42 / 1500
  // = 2.8 %.
  EXPECT_NEAR(SlipPercent(1800, 1750), 2.7778, 1e-4);
  EXPECT_NEAR(SlipPercent(1500, 1458), 2.8, 1e-9);
  EXPECT_DOUBLE_EQ(SlipPercent(1800, 1800), 0);
  // 0 / 0 is left as not-a-number, which the callers have to recognise before showing it.
  EXPECT_TRUE(std::isnan(SlipPercent(0, 0)));
}

TEST(ElectricalFormulas, OhmsLaw) {
  EXPECT_DOUBLE_EQ(Resistance(24, 10), 2.4);
  EXPECT_DOUBLE_EQ(Current(230, 46), 5);
  EXPECT_DOUBLE_EQ(Voltage(0.5, 220), 110);
  EXPECT_TRUE(std::isinf(Resistance(24, 0)));
  EXPECT_TRUE(std::isnan(Current(0, 0)));
}

// P = sqrt(3) V I PF for the electrical input; the shaft gives η of it, 745.7 W per HP.
TEST(ElectricalFormulas, ThreePhaseAgainstTheTextbookRelations) {
  struct Case {
    double volts, amps, hp, pf, eff;
  };
  const std::vector<Case> cases{{460, 150, 100, 0.8, 0.85}, {400, 32, 20, 0.86, 0.91}, {230, 8.4, 3, 0.82, 0.87}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volts);
    // The rows are not consistent sets: 460 V, 150 A, 0.8 and 0.85 make about 109 HP, not 100. A
    // quantity that returned or read its own input would therefore be found out.
    const ThreePhaseInputs in{c.volts, c.amps, c.hp, c.pf, c.eff};
    const double inputWatts = std::sqrt(3.0) * c.volts * c.amps * c.pf;
    const double shaftWatts = c.hp * 745.69987;
    // A tenth of a percent leaves room for rounded constants such as 746 W per HP, which is 0.04 %
    // off.
    const auto close = [](double actual, double expected) { EXPECT_NEAR(actual, expected, expected * 0.001); };
    close(ThreePhase(ThreePhaseQuantity::Amperes, in), shaftWatts / (std::sqrt(3.0) * c.volts * c.pf * c.eff));
    close(ThreePhase(ThreePhaseQuantity::Efficiency, in), shaftWatts / inputWatts);
    close(ThreePhase(ThreePhaseQuantity::PowerFactor, in), shaftWatts / (std::sqrt(3.0) * c.volts * c.amps * c.eff));
    close(ThreePhase(ThreePhaseQuantity::HorsePower, in), inputWatts * c.eff / 745.69987);
    close(ThreePhase(ThreePhaseQuantity::Kilowatts, in), inputWatts / 1000);
    close(ThreePhase(ThreePhaseQuantity::KiloVoltAmperes, in), std::sqrt(3.0) * c.volts * c.amps / 1000);
  }
  // The current is 0 because it is the quantity sought and must not be read. 100 × 746 / (1.732 ×
  // 460 × 0.8 × 0.85) = 137.697, whereas unrounded constants would give 137.64.
  EXPECT_NEAR(ThreePhase(ThreePhaseQuantity::Amperes, {460, 0, 100, 0.8, 0.85}), 137.697, 0.001);
}

// Voltage is a divisor in these three relations. In the other three it is a factor, so zero volts
// would simply give zero.
TEST(ElectricalFormulas, ThreePhaseZeroVoltageIsNoNumber) {
  for (const auto quantity :
       {ThreePhaseQuantity::Amperes, ThreePhaseQuantity::Efficiency, ThreePhaseQuantity::PowerFactor}) {
    SCOPED_TRACE(static_cast<int>(quantity));
    EXPECT_FALSE(std::isfinite(ThreePhase(quantity, {0, 150, 100, 0.8, 0.85})));
  }
}

}  // namespace
}  // namespace fvx
