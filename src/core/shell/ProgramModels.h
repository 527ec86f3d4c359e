#pragma once
// Every window model of the program and the parameter table, created once in the start-up order
// and living for the whole run. The desktop program and the headless commands both build one.
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/TFANFORM.h"
#include "core/analysis/TGRSEL.h"
#include "core/formulas/TFM.h"
#include "core/formulas/TFM2.h"
#include "core/parameters/ParameterTable.h"
#include "core/platform/Platform.h"
#include "core/report/TCALCREP.h"
#include "core/setup/TCLG.h"
#include "core/setup/TMULTIP.h"
#include "core/shell/ProgramPeers.h"
#include "core/shell/ProjectDocument.h"
#include "core/shell/TAPPSEL2.h"
#include "core/shell/TAboutBox.h"
#include "core/shell/TForm1.h"
#include "core/shell/TGuideIt.h"
#include "core/shell/TLOADING.h"
#include "core/shell/TSaveDialogMsg.h"
#include "core/shell/TWelc.h"
#include "core/state/ProjectState.h"

namespace fvx {

class PictureBox;

class ProgramModels {
 public:
  // `logoPicture` is the company logo window's picture box; `arguments` are the command line's
  // file arguments, joined into one path by the splash.
  ProgramModels(Platform& platform, PictureBox& logoPicture, const std::vector<std::string>& arguments);
  ProgramModels(const ProgramModels&) = delete;
  ProgramModels& operator=(const ProgramModels&) = delete;

  Platform& platform;
  // The shared state gets its start values and the system's separators before anything else.
  ProjectState state;
  TLOADING loading;
  ProgramPeers peers;
  // The windows, in the order the program creates them; creating the main window registers
  // the parameters.
  TForm1 form1;
  ParameterTable parameters;
  TAboutBox aboutBox;
  TMULTIP multip;
  TFANFORM fanform;
  TCALCREP calcrep;
  TWelc welc;
  TCLG clg;
  TAPPSEL2 appsel2;
  TGRSEL grsel;
  TGuideIt guideIt;
  TSaveDialogMsg saveDialogMsg;
  // The open project, shown in the wizard's customer texts, the setup dialog's choices and the table.
  ProjectDocument document;

  // The formula calculators are built when first asked for: a run that never shows them, as a
  // plant summary's project runs, does not pay for their pages.
  TFM& fm();
  TFM2& fm2();

 private:
  // The wizard's links to the main window.
  void SetHooks();

  std::optional<TFM> fm_;
  std::optional<TFM2> fm2_;
};

}  // namespace fvx
