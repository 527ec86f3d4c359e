#pragma once
// The application a project is for, under the number the shared state and project files hold.
// The type is fixed to int, so a code that names no known application stays as it came.

namespace fvx {

enum class ApplicationCode : int { None = 0, Fan = 1, Pump = 2, CoolingTower = 3 };

// The applications the wizard estimates; a cooling tower has no window of its own.
inline bool IsFanOrPump(ApplicationCode code) { return code == ApplicationCode::Fan || code == ApplicationCode::Pump; }

}  // namespace fvx
