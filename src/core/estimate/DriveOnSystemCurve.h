#pragma once
// How the drive runs on the system curve H = H0 (s + (1 - s) f^2), s the static share as a
// fraction: the share of full power it needs and the share of full speed it turns at flow f,
// with no other term of the real system. The measured duty cycle reads speeds and powers back
// into flows with it; the power is the calculation's own (core/physics).
namespace fvx {

// f (s + (1 - s) f^2) at constant fan (pump) efficiency; the cube law when s = 0.
long double DrivePowerShare(long double flow, long double share);
// sqrt(s + (1 - s) f^2): the speed at which the fan (pump) meets the system curve at flow f.
long double DriveSpeedShare(long double flow, long double share);

}  // namespace fvx
