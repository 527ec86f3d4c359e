#pragma once
// The system as Qt and the C library give it: the separators of the LC_NUMERIC locale, the short
// date of the LC_TIME locale, the units and money of the user's locale, the run's own temporary
// folder, error texts, ending the process.
#include <QDate>
#include <QLocale>
#include <QString>

#include <memory>
#include <mutex>

#include "core/platform/System.h"

class QLocale;

namespace fvx {

// The shown numbers carry one byte per separator: a blank of any kind (the French and Swedish
// narrow no-break spaces) becomes a plain blank, the Swiss typographic apostrophe a plain one, and
// any other character outside ASCII counts as none.
char SeparatorByte(const QString& separator);

class RunFolder;

// The facts of `locale` the program asks about.
LocaleFacts LocaleFactsOf(const QLocale& locale);
// `date` in the locale's short form, with the year in four digits where the form gives two:
// "1/3/27" would not say which century a project was saved in.
std::string ShortDateOf(const QLocale& locale, const QDate& date);

class QtSystem : public System {
 public:
  QtSystem();
  ~QtSystem() override;  // removes the run's folder
  char DecimalSeparator() const override;
  char ThousandSeparator() const override;
  std::string ExecutablePath() const override;
  // A folder of this run alone, made on first use inside the per-user private folder.
  std::string TempPath() const override;
  std::string TempPathProblem() const override;
  std::string ShortDate() const override;
  LocaleFacts Locale() const override;
  std::string ErrorText(int code) const override;
  [[noreturn]] void Terminate(int exitCode) override;
  // The lock of the run's folder (-1 when there is none), for a child that must keep it.
  int TempFolderLock() const;

 private:
  const RunFolder& Folder() const;
  mutable std::once_flag made_;  // the workers of a plant summary ask at once
  mutable std::unique_ptr<RunFolder> folder_;
  mutable std::string privateProblem_;
};

}  // namespace fvx
