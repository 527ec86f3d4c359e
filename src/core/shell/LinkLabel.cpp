#include "core/shell/LinkLabel.h"

#include <array>
#include <string_view>

#include "core/platform/Shell.h"

namespace fvx {
namespace {

constexpr std::array<const char*, 5> kCalculators{"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"};

bool IsWebAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://") || url.starts_with("www.") ||
         url.starts_with("mailto:");
}

bool StartCalculator(Shell& shell) {
  for (const char* program : kCalculators) {
    if (shell.ProgramExists(program)) return shell.StartProgram(program, {});
  }
  return false;
}

}  // namespace

bool OpenLinkTarget(Shell& shell, const std::string& url) {
  if (url.empty()) return false;
  if (url == CalculatorTarget) return StartCalculator(shell);
  if (IsWebAddress(url)) return shell.OpenUrl(url.starts_with("www.") ? "https://" + url : url);
  if (shell.ProgramExists(url)) return shell.StartProgram(url, {});
  return shell.OpenUrl(url);
}

}  // namespace fvx
