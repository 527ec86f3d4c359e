#pragma once
// What a read of a project file gathers before anything is applied: the shared-state members the
// file names, its information lines, and which of the required sections it had.
#include <array>
#include <string>

#include "core/state/ApplicationCode.h"
#include "core/state/ProjectTextCharacters.h"
#include "core/state/StoredCodes.h"
#include "core/text/BoundedText.h"

namespace fvx {

struct ProjectState;

struct ProjectFileContents {
  // Starts from the state's current members, so that what the file leaves out keeps its value;
  // the information lines start empty.
  explicit ProjectFileContents(const ProjectState& state);
  // Puts the gathered members into the state.
  void ApplyTo(ProjectState& state) const;

  ApplicationCode FileApplicationCode;
  bool PowerUnitsKW;
  fvx::CurrencyMode CurrencyMode;
  BoundedText<5> CustomCurrency;
  CarbonSource CarbonFootprintMode;
  CarbonWeight CarbonFootprintWeight;
  std::string CarbonFootprintTitle;
  std::array<BoundedText<80>, 20> InfoLines{};
  int infoLineCount = 0;

  bool applicationFound = false;
  bool powerFound = false;
  bool currencyFound = false;
  bool incentiveFound = false;
};

}  // namespace fvx
