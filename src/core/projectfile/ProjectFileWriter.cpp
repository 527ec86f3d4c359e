#include "core/projectfile/ProjectFileWriter.h"

#include <string_view>

#include "core/format/NumberFormat.h"
#include "core/parameters/BuiltInParameters.h"
#include "core/parameters/ParameterTable.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string ThreeDigits(int number) {
  std::string text = FormatPlain(0, number);
  return std::string(text.size() < 3 ? 3 - text.size() : 0, '0') + text;
}

// A line break inside a text would shift every later line of the file: it is written as a blank.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

// A parameter newer than the file is left out at its default, so the file stays as earlier
// versions wrote it.
bool Written(const ParameterEntry& entry) {
  if (!WrittenOnlyWhenSet(entry.listNumber)) return true;
  const auto builtIn = BuiltInParameters();
  return entry.listNumber > static_cast<int>(builtIn.size()) ||
         entry.value != builtIn[entry.listNumber - 1].defaultValue;
}

class FileText {
 public:
  void Line(std::string_view line) {
    text_.append(line);
    text_.append(kLineEnd);
  }
  // A header, the value line and the blank line after it.
  void Section(std::string_view header, std::string_view value) {
    Line(header);
    Line("");
    Line(value);
    Line("");
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace

std::string ParameterFileLine(int position, const ParameterEntry& entry) {
  return "P" + ThreeDigits(position) + "=" + entry.Code() + "=" + FormatFileValue(entry.Decimals(), 15, entry.value) +
         PadRight(entry.unit.str(), 7) + entry.name.str();
}

std::string ProjectFileText(const ParameterTable& table, const ProjectState& state, const ProjectInfoTexts& info,
                            const std::string& date) {
  FileText file;
  file.Line("[FILE INFO]");
  file.Line("");
  file.Line("FILE TYPE  : " + state.FileSignature.str() + " " + state.FileVersion.str());
  file.Line("DATE       : " + date);
  file.Line("");
  file.Section("[APPLICATION]", state.ApplicationType);
  file.Section("[POWER]", state.PowerUnitsKW ? "KW" : "HP");
  file.Section("[CURRENCY MODE]", FormatPlain(0, static_cast<int>(state.CurrencyMode)));
  file.Section("[CUSTOM CURRENCY]", OneLine(state.CustomCurrency.str()));
  file.Section("[CARBON FOOTPRINT MODE]", FormatPlain(0, static_cast<int>(state.CarbonFootprintMode)));
  file.Section("[CARBON FOOTPRINT WEIGHT]", FormatPlain(0, static_cast<int>(state.CarbonFootprintWeight)));
  file.Section("[CARBON FOOTPRINT TITLE]", OneLine(state.CarbonFootprintTitle));
  file.Line("[INCENTIVE]");
  file.Line("");
  file.Line("[DATA ENERGY SAVER]");
  file.Line("");
  int position = 0;
  for (int number = 1; number <= state.ParameterCount; ++number) {
    const ParameterEntry* entry = table.Entry(number);
    if (entry != nullptr && Written(*entry)) file.Line(ParameterFileLine(++position, *entry));
  }
  file.Line("");
  file.Line("[INFO]");
  for (const std::string& text : info) file.Line(OneLine(text));
  return file.Take();
}

}  // namespace fvx
