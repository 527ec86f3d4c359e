#pragma once
// What the report copies while it is filled, gathered from the windows that show it: the
// wizard's labels and customer texts, and the program setup's texts and choices. Numbers and
// the report options come from the shared state.
#include <array>
#include <map>
#include <string>

#include "core/forms/Label.h"

namespace fvx {

struct ReportSources {
  // The wizard's labels and result buttons by control name ("FLD01A", "LINE1", "VALUE3_KWH" ...).
  std::map<std::string, Label> wizardLabels;
  // The customer texts of step 1 by control name ("Companyfor", "PREPFOR", "PROJECTNAME" ...).
  std::map<std::string, std::string> customerFields;

  // From the program setup dialog.
  std::string companyInfo;
  std::string preparedBy;
  int carbonSource = 0;  // 0 coal, 1 natural gas, 2 oil, 3 the user's own source
  std::array<std::string, 4> carbonSourceCaptions{"Coal", "Natural Gas", "Oil", ""};
  std::string weightUnitCaption = "Lbs";
};

}  // namespace fvx
