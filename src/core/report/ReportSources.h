#pragma once
// What the report is filled with besides the shared state's numbers and options: the estimate as
// the Energy Estimation page shows it, the project's customer texts, the units the figures are
// given in, and the program setup's texts and choices.
#include <array>
#include <string>

#include "core/analysis/ShownPage.h"
#include "core/document/Project.h"

namespace fvx {

struct ReportSources {
  EstimatePage page;
  ProjectCustomer customer;
  std::string powerUnit;      // "HP" or "kW"
  std::string incentiveUnit;  // "$/HP": currency per unit of motor power

  // From the program setup dialog.
  std::string companyInfo;
  std::string preparedBy;
  int carbonSource = 0;  // 0 coal, 1 natural gas, 2 oil, 3 the user's own source
  std::array<std::string, 4> carbonSourceCaptions{"Coal", "Natural Gas", "Oil", ""};
  std::string weightUnitCaption = "Lbs";

  // The run draws the graphs straight onto the pages, so their pictures are shown without a file.
  bool graphsDrawn = false;
};

}  // namespace fvx
