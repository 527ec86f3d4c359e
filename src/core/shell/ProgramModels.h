#pragma once
// Every window model of the program and the parameter tables, created once in the start-up order
// and living for the whole run. The desktop program and the headless commands both build one.
#include <string>
#include <vector>

#include "core/platform/Platform.h"
#include "core/project/ParameterTables.h"
#include "core/project/ProjectState.h"
#include "core/shell/ProgramPeers.h"
#include "core/shell/TAPPSEL2.h"
#include "core/shell/TAboutBox.h"
#include "core/shell/TForm1.h"
#include "core/shell/TGuideIt.h"
#include "core/shell/TLOADING.h"
#include "core/shell/TSaveDialogMsg.h"
#include "core/shell/TWelc.h"

namespace fvx {

class ProgramModels {
 public:
  // `arguments` are the command line's file arguments, joined into one path by the splash.
  ProgramModels(Platform& platform, const std::vector<std::string>& arguments);
  ProgramModels(const ProgramModels&) = delete;
  ProgramModels& operator=(const ProgramModels&) = delete;

  Platform& platform;
  ProjectState state;
  TLOADING loading;
  ProgramPeers peers;
  // Members are created in this order, which is the order the program creates its windows in;
  // creating the main window registers the parameters.
  TForm1 form1;
  ParameterTables tables;
  TAboutBox aboutBox;
  TWelc welc;
  TAPPSEL2 appsel2;
  TGuideIt guideIt;
  TSaveDialogMsg saveDialogMsg;
};

}  // namespace fvx
