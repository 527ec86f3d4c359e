#pragma once
// How long the drive takes to pay for itself against one compared method, as a number or a kind.
namespace fvx {

enum class PaybackKind : int {
  None,         // no figure: the estimate is not complete
  Years,        // `years` holds it
  Immediately,  // a one-time incentive covers the drive's cost
  Never,        // the drive saves nothing to pay back with
};

struct Payback {
  PaybackKind kind = PaybackKind::None;
  double years = 0;
  bool operator==(const Payback&) const = default;
};

struct PaybackInputs {
  double saving;  // the method's annual cost minus the drive's
  double motorPower;
  double incentiveRate;  // per unit of motor power
  double vfdCost;
  bool yearlyIncentive;  // else one-time
};

// A yearly incentive is added to the saving before the drive's cost is divided by it; a one-time
// incentive lowers the drive's cost instead, and a net cost of 0 or less pays back immediately.
// Every division is by a quantity known to be above 0; otherwise the drive never pays back.
Payback PaybackOf(const PaybackInputs& inputs);
// The drive's cost less a one-time incentive: what the customer lays out; the saving is not used.
double NetInvestmentOf(const PaybackInputs& inputs);
// The method's saving, and a yearly incentive with it.
double YearlySavingOf(const PaybackInputs& inputs);

// Orders paybacks for sorting: Immediately first, then by years, then Never, then no figure.
bool PaysBackSooner(const Payback& a, const Payback& b);

}  // namespace fvx
