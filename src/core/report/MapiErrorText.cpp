#include "core/report/MapiErrorText.h"

#include "core/project/TTranslationFormTexts.h"

namespace fvx {

std::string MapiErrorText(int code) {
  using namespace translation_texts;
  if (code < 0 || code > 26 || code == 7) return TTranslationFormTexts().Text(kMapiUnknown);
  return TTranslationFormTexts().Text("IDS_" + std::to_string(kMapiFirstKey + code));
}

}  // namespace fvx
