/*
 * Turns a mail result code into text by indexing a table, after a range check that also catches
 * negative codes.
 */
#include "core/report/MapiErrorText.h"

#include <iterator>

#include "core/text/TTranslationFormTexts.h"

namespace fvx {

std::string MapiErrorText(int code) {
  using namespace translation_texts;
  if (code < 0 || code >= static_cast<int>(std::size(kMapiResults))) return TTranslationFormTexts().Text(kMapiUnknown);
  return TTranslationFormTexts().Text(kMapiResults[code]);
}

}  // namespace fvx
