#include "core/shell/TWelcTexts.h"

namespace fvx {

const TextTable& TWelcTexts() {
  static const TextTable table{
      {"IDS_0", "Welcome Screen"},
      {"IDS_1", "Welcome to the Brennivaldatronics Ferravix"},
      {"IDS_2",
       "Welcome to the Ferravix Program. This program estimates electrical energy consumption for fan "
       "and pump applications when using an AC motor in combination with a Variable Frequency Drive. "
       "The software compares the use of a Variable Frequency Drive against conventional  control "
       "methods such as outlet dampers, inlet vanes, throttling valves, etc..."},
      {"IDS_3",
       "The Ferravix software consists of a user friendly interface that allows the user to estimate "
       "energy consumption of a new or existing system in a quick and easy way."},
      {"IDS_4", "Click on the \"Continue\" button to get started."},
      {"IDS_5", "&Continue"},
      {"IDS_6", "Continue..."},
      {"IDS_7", "&New Project"},
      {"IDS_8", "Start a new Fan or Pump Ferravix Project."},
      {"IDS_9", "Start a New Project"},
      {"IDS_10", "&Open Project"},
      {"IDS_11", "Open a previously saved Ferravix Project."},
      {"IDS_12", "Open an Existing Ferravix Project"},
      {"IDS_13", "&Program Setup"},
      {"IDS_14", "Setup program preferences, company and user information."},
      {"IDS_15", "Program properties"},
      {"IDS_16", "Show welcome screen"},
      {"IDS_17", "Uncheck to bypass welcome screen during startup of this program"},
      {"IDS_18", "&Close"},
      {"IDS_19", "Close Welcome Window"},
  };
  return table;
}

}  // namespace fvx
