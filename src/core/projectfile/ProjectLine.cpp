#include "core/projectfile/ProjectLine.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/projectfile/ByteWords.h"
#include "core/text/Trim.h"

namespace fvx {
namespace {

// The text without its trailing blanks, passed eight at a time: a parameter line of a written file
// is padded with a score of them.
std::string_view WithoutTrailingBlanks(std::string_view text) {
  constexpr std::uint64_t kEightBlanks = ' ' * kEachByte;
  std::size_t end = text.size();
  for (std::uint64_t eight = 0; end >= sizeof eight; end -= sizeof eight) {
    std::memcpy(&eight, text.data() + end - sizeof eight, sizeof eight);
    if (eight != kEightBlanks) break;
  }
  while (end > 0 && text[end - 1] == ' ') --end;
  return text.substr(0, end);
}

}  // namespace

std::string_view ComparisonForm(std::string_view line, std::string& storage) {
  // Few lines start with a blank.
  const std::string_view trimmed = WithoutTrailingBlanks(line.empty() || line[0] != ' ' ? line : TrimLeft(line));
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
