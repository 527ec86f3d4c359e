#pragma once
// The bridge between the parameter table and the input fields bound to it: each bound field
// carries the number of its entry as its tag, shows the entry's value and stores what was typed.
#include <functional>

namespace fvx {

struct Edit;
struct ComboBox;
class ParameterTable;
struct ProjectState;
struct Platform;

// The field a model binds to one list number: an edit box, a list box, or neither when the field
// belongs to another window.
struct BoundField {
  Edit* edit = nullptr;
  ComboBox* combo = nullptr;
};
using ParameterFieldLookup = std::function<BoundField(int listNumber)>;

enum class FieldMode { Show = 0, Store = 1 };

// Sets the tag of every field the lookup gives to its entry's number. A registered list number
// that no field of the program carries is a fault of the program and ends the process.
void BindParameterFields(const ParameterTable& table, const ProjectState& state, Platform& platform,
                         const ParameterFieldLookup& lookup);

// Show: the box is enabled and shows the value with the entry's decimals. Store: the typed text
// becomes the value, unchecked (the wizard checks ranges when a field is left).
void INITIALIZE_EDIT(Edit& box, FieldMode mode, ParameterTable& table, const ProjectState& state, Platform& platform);
// The same for list entries: the selected item is the value rounded to a whole number.
void INITIALIZE_COMBO(ComboBox& box, FieldMode mode, ParameterTable& table, Platform& platform);

}  // namespace fvx
