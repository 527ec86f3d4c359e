#include "core/parameters/StoreParameterValue.h"

#include <string>

#include "core/parameters/ParameterLimit.h"
#include "core/parameters/ParameterLine.h"
#include "core/parameters/ParameterTable.h"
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

bool StoreParameterValue(ParameterTable& table, int parameterCount, const ParameterLine& line, Dialogs& dialogs) {
  if (line.position > parameterCount) {
    return Continues(dialogs, MessageKind::Confirmation,
                     TTranslationFormTexts().Text(translation_texts::kLineOutOfRange));
  }
  bool matched = false, goOn = true;
  table.ForEachWithListNumber(line.listNumber, [&](ParameterEntry& entry) {
    if (!goOn || entry.letter != line.letter || entry.digit != line.digit) return;
    matched = true;
    if (!WithinLimits(entry, line.value)) {
      goOn = Continues(dialogs, MessageKind::Error, ParameterMessage(line, translation_texts::kParameterOutOfRange));
    } else {
      entry.value = line.value;
    }
  });
  if (!goOn) return false;
  if (matched) return true;
  return Continues(dialogs, MessageKind::Error, ParameterMessage(line, translation_texts::kParameterNoMatch));
}

}  // namespace fvx
