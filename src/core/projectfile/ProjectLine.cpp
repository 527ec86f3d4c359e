#include "core/projectfile/ProjectLine.h"

#include <array>
#include <utility>

#include "core/text/Trim.h"

namespace fvx {

std::string ComparisonForm(std::string_view line) {
  std::string copy(TrimRight(TrimLeft(line)));
  for (char& c : copy) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return copy;
}

ProjectLineKind ClassifyProjectLine(std::string_view line) {
  // "WEIGTH" is how some written files spell it.
  static constexpr std::array<std::pair<std::string_view, ProjectLineKind>, 12> kHeaders = {{
      {"[FILE INFO]", ProjectLineKind::FileInfo},
      {"[APPLICATION]", ProjectLineKind::Application},
      {"[POWER]", ProjectLineKind::Power},
      {"[CURRENCY MODE]", ProjectLineKind::CurrencyMode},
      {"[CUSTOM CURRENCY]", ProjectLineKind::CustomCurrency},
      {"[CARBON FOOTPRINT MODE]", ProjectLineKind::CarbonFootprintMode},
      {"[CARBON FOOTPRINT WEIGHT]", ProjectLineKind::CarbonFootprintWeight},
      {"[CARBON FOOTPRINT WEIGTH]", ProjectLineKind::CarbonFootprintWeight},
      {"[CARBON FOOTPRINT TITLE]", ProjectLineKind::CarbonFootprintTitle},
      {"[INCENTIVE]", ProjectLineKind::Incentive},
      {"[DATA ENERGY SAVER]", ProjectLineKind::Parameters},
      {"[INFO]", ProjectLineKind::Info},
  }};
  // Every header starts with "[" after the blanks; other lines need no upper-case copy.
  if (const std::string_view start = TrimLeft(line); start.empty() || start.front() != '[') {
    return ProjectLineKind::Content;
  }
  const std::string copy = ComparisonForm(line);
  for (const auto& [header, kind] : kHeaders) {
    if (copy == header) return kind;
  }
  return ProjectLineKind::Content;
}

}  // namespace fvx
