#pragma once
// A link label as data (caption, target, hint) and opening its target through the shell.
#include <string>

#include "core/forms/Colour.h"

namespace fvx {

class Shell;

// The maker's web site, shown and opened by the main window's and the about box's links.
inline constexpr const char* MakerWebSite = "https://www.brennivaldatronics.example/ferravix";
// The target name of the calculator link; it stands for the desktop's calculator program.
inline constexpr const char* CalculatorTarget = "calc.exe";

struct LinkLabel {
  std::string caption;
  std::string URL;  // empty for a link that only runs its click event
  std::string hint;
  Colour HoverColor = colours::Red;
  bool visible = true;
};

// Opens `url` as the shell's open verb would: a web address in the browser, "calc.exe" as the
// first calculator program found, another program name started without arguments, anything
// else (a file) handed to the desktop. False when nothing could be opened; the link itself shows
// no message, as the open verb did not, but a menu command that relies on it may.
bool OpenLinkTarget(Shell& shell, const std::string& url);

}  // namespace fvx
