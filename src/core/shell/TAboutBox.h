#pragma once
// The about box, and the program's last resort for an error nothing else handled.
#include <string>

#include "core/forms/Label.h"
#include "core/shell/LinkLabel.h"

namespace fvx {

class Dialogs;
class System;
struct ProjectState;

// "EXCEPTION ERROR : " + message + " Program Aborted !"
std::string UnhandledErrorText(const std::string& message);

// The window's controls, apart from what they are bound to.
struct TAboutBoxData {
  std::string Caption;
  Label Version;
  LinkLabel URL;
};

class TAboutBox : public TAboutBoxData {
 public:
  TAboutBox(const ProjectState& state, Dialogs& dialogs, System& system);
  TAboutBox(const TAboutBox&) = delete;
  TAboutBox& operator=(const TAboutBox&) = delete;

  void FormShow();
  // The error box "EXCEPTION ERROR : " + message + " Program Aborted !", then the process ends.
  void ApplicationException(const std::string& message);

 private:
  const ProjectState& state_;
  Dialogs& dialogs_;
  System& system_;
};

}  // namespace fvx
