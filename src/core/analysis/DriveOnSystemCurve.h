#pragma once
// How the drive runs on the system curve H = H0 (s + (1 - s) f^2), s the static share as a
// fraction: the share of full power it needs and the share of full speed it turns at flow f.
// The calculation and the measured duty cycle both take the drive's model from here.
namespace fvx {

// f (s + (1 - s) f^2) at constant fan (pump) efficiency; the cube law when s = 0. With no static
// share every operation added to the cube law is exact (0 + x, 1 * x, and flow * (flow * flow) is
// (flow * flow) * flow), so the figures are the cube law's to the last bit.
long double DrivePowerShare(long double flow, long double share);
// sqrt(s + (1 - s) f^2): the speed at which the fan (pump) meets the system curve at flow f.
long double DriveSpeedShare(long double flow, long double share);

}  // namespace fvx
