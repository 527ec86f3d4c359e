#pragma once
// The system as one project's run of a plant summary sees it: the separators, locale and date of
// the summary's start, so every project shows its figures alike, and a fatal box that ends only
// that project's run (by throwing ProjectRunEnded), never the summary.
#include <stdexcept>
#include <string>

#include "core/platform/System.h"

namespace fvx {

struct ProjectRunEnded : std::runtime_error {
  ProjectRunEnded() : std::runtime_error("the program ended the project's run") {}
};

class WorkerSystem : public System {
 public:
  explicit WorkerSystem(const System& base)
      : base_(base),
        decimal_(base.DecimalSeparator()),
        thousand_(base.ThousandSeparator()),
        executable_(base.ExecutablePath()),
        date_(base.ShortDate()),
        locale_(base.Locale()) {}

  char DecimalSeparator() const override { return decimal_; }
  char ThousandSeparator() const override { return thousand_; }
  std::string ExecutablePath() const override { return executable_; }
  std::string TempPath() const override { return base_.TempPath(); }
  std::string TempPathProblem() const override { return base_.TempPathProblem(); }
  std::string ShortDate() const override { return date_; }
  LocaleFacts Locale() const override { return locale_; }
  std::string ErrorText(int code) const override { return base_.ErrorText(code); }
  [[noreturn]] void Terminate(int) override { throw ProjectRunEnded(); }

 private:
  const System& base_;
  char decimal_, thousand_;
  std::string executable_, date_;
  LocaleFacts locale_;
};

}  // namespace fvx
