/*
 * Derives the report's metadata from the project state and the report's sources, trimming each
 * text first so that one made only of blanks counts as empty and its fallback applies.
 */
#include "core/report/DocumentPropertiesOf.h"

#include <string>
#include <string_view>

#include "core/forms/TextTable.h"
#include "core/report/ReportTextLines.h"
#include "core/state/ProjectState.h"
#include "core/text/Trim.h"

namespace fvx {
namespace {

std::string Trimmed(std::string_view text) { return std::string(TrimRight(TrimLeft(text))); }

// Yields a trimmed line with content, or an empty string when there is none; that empty result is
// what sends the author on to the company text.
std::string FirstFilledLine(const std::string& text) {
  for (const std::string& line : ReportTextLines(text)) {
    if (std::string trimmed = Trimmed(line); !trimmed.empty()) return trimmed;
  }
  return {};
}

}  // namespace

DocumentProperties DocumentPropertiesOf(const ProjectState& state, const ReportSources& sources) {
  DocumentProperties properties;
  properties.title = Trimmed(sources.customer.projectName);
  if (properties.title.empty()) properties.title = state.ProgramTitle;
  properties.author = FirstFilledLine(sources.preparedBy);
  if (properties.author.empty()) properties.author = FirstFilledLine(sources.companyInfo);
  properties.creator = state.ProgramTitle + " " + state.FileVersion.str();
  properties.language = ShownLanguage;
  return properties;
}

}  // namespace fvx
