#pragma once
// The system as Qt and the C library give it: the separators of the LC_NUMERIC locale, the short
// date of the LC_TIME locale, the units and money of the user's locale, the private temporary
// folder, error texts, ending the process.
#include <QString>

#include "core/platform/System.h"

class QLocale;

namespace fvx {

// The shown numbers carry one byte per separator: a blank of any kind (the French and Swedish
// narrow no-break spaces) becomes a plain blank, the Swiss typographic apostrophe a plain one, and
// any other character outside ASCII counts as none.
char SeparatorByte(const QString& separator);

// The facts of `locale` the program asks about.
LocaleFacts LocaleFactsOf(const QLocale& locale);

class QtSystem : public System {
 public:
  char DecimalSeparator() const override;
  char ThousandSeparator() const override;
  std::string ExecutablePath() const override;
  std::string TempPath() const override;
  std::string ShortDate() const override;
  LocaleFacts Locale() const override;
  std::string ErrorText(int code) const override;
  [[noreturn]] void Terminate(int exitCode) override;
};

}  // namespace fvx
