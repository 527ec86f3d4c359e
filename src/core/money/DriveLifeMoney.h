#pragma once
// What a drive's savings are worth over its life: the net present value, the internal rate of
// return and the discounted payback of a net investment that saves energy every year at a price
// that rises by a fixed share a year.
#include <optional>

namespace fvx {

struct DriveLife {
  double netCost = 0;       // the drive's cost less a one-time incentive
  double yearlySaving = 0;  // the first year's saving, a yearly incentive included
  int years = 0;            // the drive's life, whole years from 1
  double discountRate = 0;  // a share a year: 0.08 for 8 %
  double priceRise = 0;     // a share a year, applied from the second year on
};

enum class LifePaybackKind { Years, Immediately, Never };

struct LifePayback {
  LifePaybackKind kind = LifePaybackKind::Never;
  double years = 0;  // with `Years` only
  bool operator==(const LifePayback&) const = default;
};

// -netCost + the sum over t = 1 ... years of saving (1 + rise)^(t - 1) / (1 + rate)^t.
double NetPresentValue(const DriveLife& life);

// The discount rate at which the net present value is 0. None where no such rate exists: a net
// cost of 0 or less, or a saving of 0 or less.
std::optional<double> InternalRateOfReturn(const DriveLife& life);

// The years until the discounted savings reach the net cost, the last year interpolated linearly;
// `Immediately` for a net cost of 0 or less, `Never` when the life ends first.
LifePayback DiscountedPayback(const DriveLife& life);

}  // namespace fvx
