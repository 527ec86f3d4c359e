#pragma once
// What estimating one project of the plant summary gave: its status, the boxes the program
// showed on the way, the project's own texts and, when it was estimated, the page itself.
#include <optional>
#include <string>
#include <vector>

#include "core/shell/EstimatePage.h"
#include "core/summary/ProjectCopies.h"
#include "core/summary/RowDraft.h"
#include "core/summary/SummaryStatus.h"

namespace fvx {

class ProgramModels;

struct ProjectTexts {
  std::string projectName, company, application, powerUnit, currency;
  double motorPower = 0;
  int annualHours = 0;
  bool co2Kilograms = false;  // CO2 weighed in kilograms, else in pounds
};

struct ProjectOutcome {
  std::string path;
  SummaryStatus status = SummaryStatus::Unreadable;
  std::vector<std::string> messages;
  ProjectTexts texts;                // of a project that loaded
  std::optional<EstimatePage> page;  // of a project that was estimated
  FileFingerprint content;           // of a file that was read
  std::string sameAs;                // the earlier project a copy has the bytes of
  std::string written;               // the project as its caller writes it out, made beforehand
  std::optional<RowDraft> row;       // its row, made beforehand
};

// The texts of the project the models hold.
ProjectTexts TextsOf(const ProgramModels& models);

}  // namespace fvx
