#pragma once
// Putting the value of a well-formed parameter line into the project value its code names.
// The position only bounds the line; the value is found by its code, so lines may come in any order.
namespace fvx {

class Dialogs;
struct Project;
struct ParameterLine;

// Load reads only; a test read stores nothing. A value outside its parameter's limits, a code no
// parameter carries and a position beyond the registered count each ask OK/Cancel; the answer is
// false when the user chose Cancel, which ends the read.
bool StoreParameterValue(Project& project, int parameterCount, const ParameterLine& line, Dialogs& dialogs);

}  // namespace fvx
