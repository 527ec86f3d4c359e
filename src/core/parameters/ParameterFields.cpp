/*
 * Moves values between table entries and input fields, with the field's tag as the only link.
 * BindParameterFields writes the tags and needs the parameters registered first, as it walks the
 * numbers up to ParameterCount. INITIALIZE_EDIT and INITIALIZE_COMBO then find the entry by the
 * tag and copy in the direction the mode gives. A tag or entry that does not fit ends the process
 * through FatalTableError.
 */
#include "core/parameters/ParameterFields.h"

#include <cmath>

#include "core/format/NumberFormat.h"
#include "core/forms/ComboBox.h"
#include "core/forms/Edit.h"
#include "core/parameters/BuiltInParameters.h"
#include "core/parameters/FatalTableError.h"
#include "core/parameters/ParameterTable.h"
#include "core/parameters/ParameterTableTexts.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

// The entry a field's tag names. A tag without an entry would be read through nothing: it is
// refused with the box of an unset tag.
ParameterEntry& TaggedEntry(ParameterTable& table, int tag, Platform& platform, const char* zeroTagKey) {
  ParameterEntry* entry = table.Entry(tag);
  if (entry == nullptr) {
    // Does not return, so the dereference below is reached only with an entry.
    FatalTableError(platform, MessageKind::Warning, MessageButtons::Yes, ParameterTableTexts().Text(zeroTagKey));
  }
  return *entry;
}

int ItemIndexOf(const ComboBox& box, float value) {
  const long index = std::lround(value);
  // A value that rounds to no item gives -1, no selection: with three items 1.6 gives 2, while 3
  // gives -1.
  return index >= 0 && index < static_cast<long>(box.items.size()) ? static_cast<int>(index) : -1;
}

}  // namespace

void BindParameterFields(const ParameterTable& table, const ProjectState& state, Platform& platform,
                         const ParameterFieldLookup& lookup) {
  for (int number = 1; number <= state.ParameterCount; ++number) {
    const ParameterEntry* entry = table.Entry(number);
    // Empty slots and codes other than A1 are passed over, since the lookup knows A1 list numbers
    // only.
    if (entry == nullptr || entry->letter != 'A' || entry->digit != '1') continue;
    if (ParameterFieldName(entry->listNumber).empty()) {
      FatalTableError(platform, MessageKind::Error, MessageButtons::Ok,
                      ParameterTableTexts().Text(parameter_texts::kTagNotFound));
    }
    const BoundField field = lookup(entry->listNumber);
    // The tag is the entry's number in the table, not its list number, because TaggedEntry looks
    // it up with Entry. Both pointers may be null when the field belongs to another window.
    if (field.edit != nullptr) field.edit->tag = number;
    if (field.combo != nullptr) field.combo->tag = number;
  }
}

void INITIALIZE_EDIT(Edit& box, FieldMode mode, ParameterTable& table, const ProjectState& state, Platform& platform) {
  ParameterEntry& entry = TaggedEntry(table, box.tag, platform, parameter_texts::kListTagZero);
  if (mode == FieldMode::Show) {
    box.enabled = true;
    // Curve values keep their 4 decimals here, whatever the step says.
    box.text = FormatGrouped(state, ShownDecimals(entry.listNumber, entry.Decimals()), entry.value);
  } else {
    entry.value = ParseLocalSingle(state, box.text);
  }
}

void INITIALIZE_COMBO(ComboBox& box, FieldMode mode, ParameterTable& table, Platform& platform) {
  ParameterEntry& entry = TaggedEntry(table, box.tag, platform, parameter_texts::kTagZero);
  // Storing returns before the edit type is looked at, so only showing insists on type 1.
  if (mode == FieldMode::Store) {
    entry.value = static_cast<float>(box.itemIndex);
    return;
  }
  if (entry.editType != 1) {
    const std::string tag = FormatPlain(0, box.tag);
    const TextTable& texts = ParameterTableTexts();
    FatalTableError(
        platform, MessageKind::Warning, MessageButtons::Yes,
        texts.Text(parameter_texts::kNotListType) + tag + texts.Text(parameter_texts::kNotListTypeTag) + tag);
  }
  // The index is matched against the items, so the list must be filled before it is shown.
  box.itemIndex = ItemIndexOf(box, entry.value);
  box.enabled = true;
}

}  // namespace fvx
