#pragma once
// What a line of a project file is: one of the section headers, or a line inside a section.
// Lines are compared without surrounding blanks and in capitals, so "  [power] " is a header.
#include <string>
#include <string_view>

namespace fvx {

enum class ProjectLineKind {
  Content,  // any line that is not a header
  FileInfo,
  Application,
  Power,
  CurrencyMode,
  CustomCurrency,
  CarbonFootprintMode,
  CarbonFootprintWeight,
  CarbonFootprintTitle,
  Incentive,
  Parameters,
  Info,
};

// The line without leading and trailing blanks, its letters in capitals.
std::string ComparisonForm(std::string_view line);
// The same, as a view of the line itself or, when a letter had to be changed, of `storage`.
std::string_view ComparisonForm(std::string_view line, std::string& storage);
// `comparison` is the line's comparison form.
ProjectLineKind ClassifyProjectLine(std::string_view comparison);

}  // namespace fvx
