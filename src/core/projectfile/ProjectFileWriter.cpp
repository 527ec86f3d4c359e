/*
 * Builds the whole text of a project file in memory: the sections in a fixed order, one line per
 * parameter, then the "[INFO]" texts, which the reader tells apart by place alone. FileText
 * gathers the lines, and ParameterFileLine shapes a value with the decimals FileDecimals picks.
 */
#include "core/projectfile/ProjectFileWriter.h"

#include <string_view>

#include "core/document/Project.h"
#include "core/format/NumberFormat.h"
#include "core/parameters/BuiltInParameters.h"
#include "core/parameters/ParameterEntry.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kMostFileDecimals = 4;
// A reader takes a value of at most 8 characters (columns 12 to 19).
constexpr std::size_t kValueCharacters = 8;
constexpr int kValueFieldWidth = 15;
constexpr int kUnitWidth = 7;

// 7 becomes "007". The size is tested first because 3 minus a larger unsigned size would wrap
// around.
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

// Any other code is written as FAN, so the reader finds a keyword it knows.
const char* ApplicationName(ApplicationCode code) {
  switch (code) {
    case ApplicationCode::Pump: return "PUMP";
    case ApplicationCode::CoolingTower: return "COOLING TOWER";
    default: return "FAN";
  }
}

// Compared as floats: 0.1 read as a double differs from the float 0.1.
bool ReadsBackAs(const std::string& text, float value) {
  double read = 0;
  return ReadPlainNumber(text, read) && static_cast<float>(read) == value;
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
  // Moves the text out, so it must be the last call.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace

int FileDecimals(int stepDecimals, float value) {
  int decimals = stepDecimals;
  while (decimals < kMostFileDecimals && !ReadsBackAs(FormatPlain(decimals, value), value)) ++decimals;
  while (decimals > stepDecimals && FormatPlain(decimals, value).size() > kValueCharacters) --decimals;
  return decimals;
}

// `position` numbers the written lines, `listNumber` gives the parameter's code; they differ once
// a parameter has been left out.
std::string ParameterFileLine(int position, int listNumber, const BuiltInParameter& parameter, float value) {
  const int decimals = FileDecimals(ParameterEntry::DecimalsOfStep(parameter.step), value);
  return "P" + ThreeDigits(position) + "=" + ParameterCode('A', '1', listNumber) + "=" +
         FormatFileValue(decimals, kValueFieldWidth, value) + PadRight("", kUnitWidth);
}

std::string ProjectFileText(const Project& project, const ProjectState& state, const std::string& date) {
  FileText file;
  file.Line("[FILE INFO]");
  file.Line("");
  file.Line("FILE TYPE  : " + state.FileSignature.str() + " " + state.FileVersion.str());
  file.Line("DATE       : " + date);
  file.Line("");
  file.Section("[APPLICATION]", ApplicationName(project.application));
  file.Section("[POWER]", project.powerUnitsKW ? "KW" : "HP");
  // Modes are stored as their enum numbers, so renumbering an enum would change what saved files
  // mean.
  file.Section("[CURRENCY MODE]", FormatPlain(0, static_cast<int>(project.currency.mode)));
  file.Section("[CUSTOM CURRENCY]", OneLine(project.currency.customSymbol));
  file.Section("[CARBON FOOTPRINT MODE]", FormatPlain(0, static_cast<int>(project.carbon.source)));
  file.Section("[CARBON FOOTPRINT WEIGHT]", FormatPlain(0, static_cast<int>(project.carbon.weight)));
  file.Section("[CARBON FOOTPRINT TITLE]", OneLine(project.carbon.title));
  file.Line("[INCENTIVE]");
  // The reader counts the section as found only at this line.
  file.Line("");
  file.Line("[DATA ENERGY SAVER]");
  file.Line("");
  const auto parameters = BuiltInParameters();
  int position = 0;
  for (int number = 1; number <= state.ParameterCount && number <= static_cast<int>(parameters.size()); ++number) {
    const BuiltInParameter& parameter = parameters[number - 1];
    const float value = parameter.project.get(project);
    // A parameter newer than the file is left out at its default, so the file stays as earlier
    // versions wrote it.
    if (WrittenOnlyWhenSet(number) && value == parameter.defaultValue) continue;
    // Counted only here, so a skipped parameter leaves no gap: with number 5 left out, number 6 is
    // written as P005.
    file.Line(ParameterFileLine(++position, number, parameter, value));
  }
  file.Line("");
  // No empty line follows this header: the reader would take it for the first customer text.
  file.Line("[INFO]");
  for (const auto text : kCustomerTexts) file.Line(OneLine(project.customer.*text));
  file.Line(OneLine(project.custom1.title));
  file.Line(OneLine(project.custom2.title));
  return file.Take();
}

}  // namespace fvx
