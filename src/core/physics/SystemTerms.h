#pragma once
// What a project says of the real system the drive runs on, beyond the cube law: each term has a
// default that leaves the drive's figures exactly as the cube law and the static share give them.
namespace fvx {

struct SystemTerms {
  long double staticShare = 0;   // share of the design head (fan: pressure) that does not fall with flow
  long double motorLoad = 1;     // shaft power at 100 % flow, as a share of the motor power
  long double minimumSpeed = 0;  // the lowest speed the drive runs at, as a share of full speed
  long double shutoffHead = 0;   // head at zero flow over the head at 100 % flow; 0 when no curve is given
  bool CurveGiven() const { return shutoffHead > 0; }
  // Whether a term other than the static share leaves its default.
  bool BeyondStaticShare() const { return motorLoad != 1 || minimumSpeed > 0 || CurveGiven(); }
};

// The terms from the project's percentages (motor load 100, minimum speed 0, shut-off head 0 by default).
SystemTerms SystemTermsOf(double staticSharePercent, double motorLoadPercent, double minimumSpeedPercent,
                          double shutoffHeadPercent);

}  // namespace fvx
