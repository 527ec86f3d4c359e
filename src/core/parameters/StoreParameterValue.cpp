/*
 * Checks a parsed line by position, then code, then limits, and sets the project value only when
 * all three pass. A rejected line shows a box and is skipped; the user's answer becomes the
 * result, so true means the read goes on, not that a value was stored.
 */
#include "core/parameters/StoreParameterValue.h"

#include <string>

#include "core/parameters/BuiltInParameters.h"
#include "core/parameters/ParameterEntry.h"
#include "core/parameters/ParameterLimit.h"
#include "core/parameters/ParameterLine.h"
#include "core/platform/Dialogs.h"
#include "core/text/TTranslationFormTexts.h"

namespace fvx {
namespace {

bool Continues(Dialogs& dialogs, MessageKind kind, const std::string& text) {
  return dialogs.Message(kind, text, MessageButtons::OkCancel) != MessageAnswer::Cancel;
}

std::string ParameterMessage(const ParameterLine& line, const char* endKey) {
  const TextTable& texts = TTranslationFormTexts();
  return texts.Text(translation_texts::kParameter) + ParameterCode(line.letter, line.digit, line.listNumber) +
         texts.Text(endKey);
}

}  // namespace

bool StoreParameterValue(Project& project, int parameterCount, const ParameterLine& line, Dialogs& dialogs) {
  if (line.position > parameterCount) {
    return Continues(dialogs, MessageKind::Confirmation,
                     TTranslationFormTexts().Text(translation_texts::kLineOutOfRange));
  }
  // Other letters or digits, and list numbers beyond the registered count, stay null without a
  // lookup and get the no-match box below.
  const BuiltInParameter* parameter = line.letter == 'A' && line.digit == '1' && line.listNumber <= parameterCount
                                          ? BuiltInParameterOf(line.listNumber)
                                          : nullptr;
  if (parameter == nullptr) {
    return Continues(dialogs, MessageKind::Error, ParameterMessage(line, translation_texts::kParameterNoMatch));
  }
  // Checked before the setter runs, so a refused value leaves the project as it was.
  if (!WithinLimits(line.listNumber, parameter->minimum, parameter->maximum, line.value)) {
    return Continues(dialogs, MessageKind::Error, ParameterMessage(line, translation_texts::kParameterOutOfRange));
  }
  parameter->project.set(project, line.value);
  return true;
}

}  // namespace fvx
