#pragma once
// What the operating system tells the program: separators, locale, folders, dates, error texts,
// and ending the process.
#include <string>

#include "core/platform/LocaleFacts.h"

namespace fvx {

class System {
 public:
  virtual ~System() = default;
  virtual char DecimalSeparator() const = 0;
  virtual char ThousandSeparator() const = 0;  // '\0' when the locale has none
  virtual std::string ExecutablePath() const = 0;
  virtual std::string TempPath() const = 0;  // the run's private temporary folder, created on demand
  // Why TempPath is empty, naming the folder; empty when there is a folder.
  virtual std::string TempPathProblem() const = 0;
  virtual std::string ShortDate() const = 0;          // today in the locale's short form
  virtual LocaleFacts Locale() const = 0;             // what the locale says about units and money
  virtual std::string ErrorText(int code) const = 0;  // the system's text for an error number
  // Ends the process after a fatal box. The test implementation throws instead.
  [[noreturn]] virtual void Terminate(int exitCode) = 0;
};

}  // namespace fvx
