#pragma once
// The application a project is for, under the number the shared state and project files hold.
// The type is fixed to int, so a code that names no known application stays as it came.

namespace fvx {

enum class ApplicationCode : int { None = 0, Fan = 1, Pump = 2, CoolingTower = 3 };

// The applications the wizard estimates; a cooling tower has no window of its own.
inline bool IsFanOrPump(ApplicationCode code) { return code == ApplicationCode::Fan || code == ApplicationCode::Pump; }

// The application of a project file's code, as a project file names it.
inline const char* ApplicationTypeOf(ApplicationCode fileCode) {
  switch (fileCode) {
    case ApplicationCode::Fan: return "FAN";
    case ApplicationCode::Pump: return "PUMP";
    default: return "COOLING TOWER";
  }
}

}  // namespace fvx
