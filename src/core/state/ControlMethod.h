#pragma once
// The control methods under the numbers the calculation overview counts them by. A pump has no
// outlet damper and its throttling valve takes number 3, the number of the fan's inlet vane.

namespace fvx {

enum class ControlMethod : int { Vfd = 1, OutletDamper = 2, VaneOrValve = 3, Custom1 = 4, Custom2 = 5 };

}  // namespace fvx
