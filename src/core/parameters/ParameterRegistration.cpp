/*
 * Fills the parameter table from the built-in rows at start. RegisterParameters turns each row
 * into an entry, in order, and RegisterParameter counts it, puts it into its slot and checks it.
 * The first entry refused ends the process with a message, so code that runs afterwards can rely
 * on every entry having passed.
 */
#include "core/parameters/ParameterRegistration.h"

#include <optional>

#include "core/format/NumberFormat.h"
#include "core/parameters/BuiltInParameters.h"
#include "core/parameters/FatalTableError.h"
#include "core/parameters/ParameterTable.h"
#include "core/parameters/ParameterTableTexts.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

// The key of the first check the definition fails, in the order they are made.
std::optional<const char*> FirstFailedCheck(const ParameterEntry& definition) {
  // Equal limits fail too, as they leave no range.
  if (definition.minimum >= definition.maximum) return parameter_texts::kMinNotBelowMax;
  // Tested before the next check so that 0 gets its own message; a negative step falls to the next
  // one.
  if (definition.step == 0) return parameter_texts::kStepZero;
  if (definition.step < 1) return parameter_texts::kStepBelowOne;
  if (definition.value < definition.minimum || definition.value > definition.maximum) {
    return parameter_texts::kDefaultOutOfRange;
  }
  if (definition.editType > 2) return parameter_texts::kEditTypeInvalid;
  return std::nullopt;
}

}  // namespace

void RegisterParameter(ParameterTable& parameters, ProjectState& state, Platform& platform,
                       const ParameterEntry& definition) {
  const TextTable& texts = ParameterTableTexts();
  // Counted before the test, so the count compared below includes this entry. Nothing here resets
  // it, so registering the rows again would count them twice.
  ++state.ParameterCount;
  // A number without a slot would write outside the table: it is refused like a 301st entry.
  if (state.ParameterCount > ParameterTable::kSlots || !parameters.Put(definition)) {
    FatalTableError(platform, MessageKind::Error, MessageButtons::Ok, texts.Text(parameter_texts::kMaximumExceeded));
  }
  // The entry is already in the table here, but a failed check does not return to the caller.
  if (const auto failed = FirstFailedCheck(definition)) {
    FatalTableError(platform, MessageKind::Error, MessageButtons::Ok,
                    texts.Text(*failed) + FormatPlain(0, definition.number));
  }
}

void RegisterParameters(ParameterTable& parameters, ProjectState& state, Platform& platform) {
  const auto builtIn = BuiltInParameters();
  for (std::size_t i = 0; i < builtIn.size(); ++i) {
    const BuiltInParameter& parameter = builtIn[i];
    ParameterEntry definition;
    // Index 0 becomes parameter 1. Number and list number are equal for built-in rows, and the
    // code keeps the entry's default letter and digit, A1.
    definition.number = static_cast<std::uint16_t>(i + 1);
    definition.listNumber = definition.number;
    definition.value = parameter.defaultValue;
    definition.minimum = parameter.minimum;
    definition.maximum = parameter.maximum;
    definition.step = parameter.step;
    definition.editType = parameter.editType;
    RegisterParameter(parameters, state, platform, definition);
  }
}

}  // namespace fvx
