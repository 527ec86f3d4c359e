/*
 * Builds an estimate that is marked complete and has one entry per compared method, then finds an
 * entry by its method so that a test can fill in its figures.
 */
#include "support/MadeEstimate.h"

#include <array>
#include <span>
#include <stdexcept>

namespace fvx::test {

Estimate EstimateWithMethods(ApplicationCode application) {
  using enum ComparedMethod;
  constexpr std::array kFan{Drive, OutletDamper, InletVane, Custom1, Custom2};
  constexpr std::array kPump{Drive, Valve, Custom1, Custom2};
  Estimate estimate;
  estimate.application = application;
  estimate.complete = true;
  // The two arrays differ in length and so in type; a span gives both branches one type. Any
  // application other than Fan gets the pump's methods.
  const std::span<const ComparedMethod> methods =
      application == ApplicationCode::Fan ? std::span<const ComparedMethod>(kFan) : kPump;
  for (ComparedMethod method : methods) estimate.methods.push_back(MethodFigures{.method = method});
  return estimate;
}

// Returns a reference into the estimate itself, so changes reach it directly. Asking a pump's
// estimate for InletVane throws.
MethodFigures& FiguresIn(Estimate& estimate, ComparedMethod method) {
  for (std::size_t i = 0; i < estimate.methods.size(); ++i) {
    if (estimate.methods[i].method == method) return estimate.methods[i];
  }
  throw std::logic_error("the estimate has no such method");
}

}  // namespace fvx::test
