#pragma once
// The one shared record of the run: identity and paths, the project lifecycle, application and
// units, currency, carbon footprint, project texts, start-up flags and separators. The settings
// kept between runs are mixed in from their own header, so every member is reached by its own
// name (`state.LogoFileName`). The figures of an estimate are not here: each estimate holds its own.
#include <array>
#include <string>

#include "core/state/ApplicationCode.h"
#include "core/state/ControlMethod.h"
#include "core/state/ProgramSettings.h"
#include "core/state/SeriesKind.h"
#include "core/state/StoredCodes.h"
#include "core/text/BoundedText.h"

namespace fvx {

struct ProjectState : ProgramSettings {
  // Identity, paths and lifecycle.
  BoundedText<30> FileSignature{"BRENNIVALDATRONICS ENERGY FILE"};
  BoundedText<7> FileVersion{"1.03.00"};
  std::string ProgramTitle = "Brennivaldatronics Ferravix";
  std::string ExeDir;
  std::string TempDir;         // this run's own folder; empty when none could be made ...
  std::string TempDirProblem;  // ... and then why, naming the folder
  bool ProjectActive = false;
  bool ProjectModified = false;
  std::string ProjectFileName;
  std::string CommandLineFile;
  bool CommandLineFileExists = false;
  int ParameterCount = 0;
  bool WizardReady = false;

  // Application and units.
  std::string ApplicationType = "FAN";
  // Qualified: the member's name is the type's.
  fvx::ApplicationCode ApplicationCode = fvx::ApplicationCode::None;
  fvx::ApplicationCode FileApplicationCode = fvx::ApplicationCode::None;
  bool PowerUnitsKW = false;
  double PowerFactor = 1.0;
  fvx::CurrencyMode CurrencyMode = fvx::CurrencyMode::Dollar;
  BoundedText<10> CurrencySymbol{"$"};
  BoundedText<10> CurrencySubunit{"Cents"};
  BoundedText<5> CustomCurrency;

  // Carbon footprint.
  CarbonSource CarbonFootprintMode = CarbonSource::Coal;
  CarbonWeight CarbonFootprintWeight = CarbonWeight::Pounds;
  std::string CarbonFootprintTitle = "<None>";
  double CarbonFactorCustom = 1.0;
  double CarbonFactorCoal = 0;
  double CarbonFactorGas = 0;
  double CarbonFactorOil = 0;

  // Project texts.
  std::array<BoundedText<5>, 10> DutyCycleText{};
  BoundedText<30> CustomTitle1Text;
  BoundedText<30> CustomTitle2Text;

  // Start-up and screen.
  std::array<std::string, 4> RecentFiles{};
  bool FirstRun = false;
  bool ShowWelcomeAtStart = false;
  char DecimalChar = '.';
  char ThousandChar = ',';

  // The company logo window's answer to the setup window that opened it.
  std::string PreviousLogoFileName;  // LogoFileName as it was when the logo window was shown
  bool LogoLoaded = false;           // a picture was loaded during this showing
  bool LogoAccepted = false;         // OK was pressed while a picture was loaded

  // Selections of the result and graph steps.
  fvx::ApplicationCode OverviewApplication = fvx::ApplicationCode::Fan;
  ControlMethod OverviewMethod = ControlMethod::Vfd;
  SeriesKind GraphType = SeriesKind::Area;
};

}  // namespace fvx
