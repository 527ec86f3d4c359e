#include "core/projectfile/ProjectLine.h"

#include <array>
#include <utility>

#include "core/projectfile/ByteWords.h"
#include "core/text/Trim.h"

namespace fvx {

std::string_view ComparisonForm(std::string_view line, std::string& storage) {
  const std::string_view trimmed = TrimRight(TrimLeft(line));
  // Most lines of a file have no small letter: they are compared where they stand.
  if (!AnyByte(trimmed, HasSmallLetter, IsSmallLetter)) return trimmed;
  storage.assign(trimmed);
  for (char& c : storage) {
    if (IsSmallLetter(static_cast<unsigned char>(c))) c = static_cast<char>(c - 'a' + 'A');
  }
  return storage;
}

std::string ComparisonForm(std::string_view line) {
  std::string storage;
  return std::string(ComparisonForm(line, storage));
}

ProjectLineKind ClassifyProjectLine(std::string_view comparison) {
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
  // Every header starts with "[": most lines are told apart by their first character.
  if (comparison.empty() || comparison.front() != '[') return ProjectLineKind::Content;
  for (const auto& [header, kind] : kHeaders) {
    if (comparison == header) return kind;
  }
  return ProjectLineKind::Content;
}

}  // namespace fvx
