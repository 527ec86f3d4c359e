#pragma once
// The warning box with the system's text for an operating-system error number.
namespace fvx {

class Dialogs;
class System;

// Code 0 shows nothing and answers false; any other code shows its text and answers true.
bool ShowOsError(Dialogs& dialogs, const System& system, int code);

}  // namespace fvx
