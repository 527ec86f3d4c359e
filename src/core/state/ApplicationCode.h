#pragma once
// The application a project is for, under the number the shared state and project files hold.
// Plain numbers, so a code read from a file that names no known application stays as it came.

namespace fvx {

namespace application_code {
enum Code : int { None = 0, Fan = 1, Pump = 2, CoolingTower = 3 };
}  // namespace application_code

// The applications the wizard estimates; a cooling tower has no window of its own.
inline bool IsFanOrPump(int code) { return code == application_code::Fan || code == application_code::Pump; }

}  // namespace fvx
