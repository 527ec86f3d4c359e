/*
 * Turns the project's percentages into the shares the physics works with, 25 into 0.25.
 */
#include "core/physics/SystemTerms.h"

namespace fvx {

SystemTerms SystemTermsOf(double staticSharePercent, double motorLoadPercent, double minimumSpeedPercent,
                          double shutoffHeadPercent) {
  // Widened before dividing, so the quotient keeps long double precision.
  const auto share = [](double percent) { return static_cast<long double>(percent) / 100; };
  return {share(staticSharePercent), share(motorLoadPercent), share(minimumSpeedPercent), share(shutoffHeadPercent)};
}

}  // namespace fvx
