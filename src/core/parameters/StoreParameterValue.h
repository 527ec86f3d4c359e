#pragma once
// Putting the value of a well-formed parameter line into the entries that carry its code.
// The position only bounds the line; the entry is found by its code, so lines may come in any order.
namespace fvx {

class Dialogs;
class ParameterTable;
struct ParameterLine;

// Load reads only; a test read stores nothing. A value outside an entry's limits, a code no
// entry carries and a position beyond the registered count each ask OK/Cancel; the answer is
// false when the user chose Cancel, which ends the read.
bool StoreParameterValue(ParameterTable& table, int parameterCount, const ParameterLine& line, Dialogs& dialogs);

}  // namespace fvx
