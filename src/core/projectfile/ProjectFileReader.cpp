/*
 * Turns the decoded lines of a project file into a ProjectFileContents, remembering between calls
 * which section the last header opened. Line sorts each line: a header switches the section, a
 * line among the parameters is parsed and judged by ParameterSectionLine, and the rest go to
 * SectionLine. Complete is called after the last line and looks at the found flags set on the way.
 * Parsed parameter lines can be kept by one reader and replayed by another over the same contents.
 */
#include "core/projectfile/ProjectFileReader.h"

#include <string>

#include "core/format/NumberFormat.h"
#include "core/parameters/ParameterLine.h"
#include "core/parameters/StoreParameterValue.h"
#include "core/platform/Dialogs.h"
#include "core/state/ApplicationCode.h"
#include "core/state/ProjectTextCharacters.h"
#include "core/text/TTranslationFormTexts.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

constexpr int kInfoLinesRead = 14;
constexpr std::size_t kCustomTitleCharacters = 30;
constexpr std::size_t kCustomCurrencyCharacters = 5;
// Room for every parameter a project has, so a plain file's lines are kept without regrowing.
constexpr std::size_t kUsualKeptLines = 300;
// Far more parameter lines than a project has (300 slots): a larger file is read again instead,
// so that its size costs no memory.
constexpr std::size_t kMostKeptLines = 4096;

// "0" ... "<last>" as a number, or -1.
int SmallNumber(std::string_view comparison, int last) {
  // With `last` 3, "2" gives 2, while "4", "02" and an empty line give -1, on which the callers
  // leave their field alone.
  if (comparison.size() != 1 || comparison[0] < '0' || comparison[0] > '0' + last) return -1;
  return comparison[0] - '0';
}

}  // namespace

ProjectFileReader::ProjectFileReader(ProjectFileContents& contents, int parameterCount, ReadMode mode, Dialogs& dialogs)
    : contents_(contents), parameterCount_(parameterCount), mode_(mode), dialogs_(dialogs) {}

bool ProjectFileReader::Line(std::string_view line) {
  // Headers and lines of other sections count too, so the number in an error box is that of the
  // line in the whole read, starting at 1.
  ++lineCount_;
  const std::string_view comparison = ComparisonForm(line, comparisonStorage_);
  if (const ProjectLineKind kind = ClassifyProjectLine(comparison); kind != ProjectLineKind::Content) {
    section_ = kind;
    return true;
  }
  if (section_ == ProjectLineKind::Parameters) {
    const ParameterLineRead read = ReadParameterLine(comparison);
    // Malformed lines are kept as well, because Replay has to show their box again. The others
    // have no effect in ParameterSectionLine and can be left out.
    if (keeping_ && read.status != ParameterLineRead::Status::NotParameter) Keep(lineCount_, read);
    return ParameterSectionLine(read, lineCount_);
  }
  SectionLine(line, comparison);
  return true;
}

void ProjectFileReader::KeepParameterLines() {
  keeping_ = true;
  kept_.reserve(kUsualKeptLines);
}

// The 4097th line drops all those before it and ends the keeping, so KeptLines answers null and
// the caller knows to read again. A partial list must not be replayed: the parameters past the
// limit would be missing. The swap gives the memory back, which clear() would not.
void ProjectFileReader::Keep(int lineNumber, const ParameterLineRead& read) {
  if (kept_.size() < kMostKeptLines) {
    kept_.push_back({lineNumber, read});
    return;
  }
  keeping_ = false;
  std::vector<KeptParameterLine>().swap(kept_);
}

// Bypasses Line, so the sections must be in the contents already, and boxes use the number stored
// with each line.
bool ProjectFileReader::Replay(const std::vector<KeptParameterLine>& lines) {
  for (const KeptParameterLine& line : lines) {
    if (!ParameterSectionLine(line.read, line.lineNumber)) return false;
  }
  return true;
}

// Keywords and digits are matched on the comparison form, while texts are stored from the line as
// read. A value that is not recognised changes neither field nor flag, so a later line of the
// section can still give it; of several good ones the last wins.
void ProjectFileReader::SectionLine(std::string_view line, std::string_view comparison) {
  Project& project = contents_.project;
  switch (section_) {
    case ProjectLineKind::Application: {
      const ApplicationCode code = comparison == "FAN"             ? ApplicationCode::Fan
                                   : comparison == "PUMP"          ? ApplicationCode::Pump
                                   : comparison == "COOLING TOWER" ? ApplicationCode::CoolingTower
                                                                   : ApplicationCode::None;
      if (code != ApplicationCode::None) {
        project.application = code;
        contents_.applicationFound = true;
      }
      break;
    }
    case ProjectLineKind::Power:
      if (comparison == "KW" || comparison == "HP") {
        project.powerUnitsKW = comparison == "KW";
        contents_.powerFound = true;
      }
      break;
    case ProjectLineKind::CurrencyMode:
      if (const int mode = SmallNumber(comparison, 3); mode >= 0) {
        project.currency.mode = static_cast<CurrencyMode>(mode);
        contents_.currencyFound = true;
      }
      break;
    case ProjectLineKind::CustomCurrency:
      // The writer puts an empty line after the value too: taking it would wipe the symbol just
      // read.
      if (!comparison.empty()) project.currency.customSymbol = Utf8Prefix(line, kCustomCurrencyCharacters);
      break;
    case ProjectLineKind::CarbonFootprintMode:
      if (const int mode = SmallNumber(comparison, 3); mode >= 0)
        project.carbon.source = static_cast<CarbonSource>(mode);
      break;
    case ProjectLineKind::CarbonFootprintWeight:
      if (const int weight = SmallNumber(comparison, 1); weight >= 0)
        project.carbon.weight = static_cast<CarbonWeight>(weight);
      break;
    case ProjectLineKind::CarbonFootprintTitle:
      if (!comparison.empty()) project.carbon.title = Utf8Prefix(line, kProjectTextCharacters);
      break;
    // The header alone is not enough: the flag needs a line below it, which may be empty.
    case ProjectLineKind::Incentive: contents_.incentiveFound = true; break;
    case ProjectLineKind::Info:
      // Empty lines use up an index as well, since a text is known only by its place.
      if (contents_.infoLineCount < kInfoLinesRead) InfoLine(contents_.infoLineCount++, line);
      break;
    default: break;
  }
}

// The ten customer texts, then the titles of the two custom controls; the lines after them are
// read and kept by no one.
void ProjectFileReader::InfoLine(int index, std::string_view line) {
  Project& project = contents_.project;
  // The 10 and 11 below rest on kCustomerTexts having ten entries; an eleventh would take the line
  // of the first title.
  if (index < static_cast<int>(kCustomerTexts.size())) {
    project.customer.*kCustomerTexts[index] = Utf8Prefix(line, kProjectTextCharacters);
  } else if (index == 10) {
    project.custom1.title = Utf8Prefix(line, kCustomTitleCharacters);
  } else if (index == 11) {
    project.custom2.title = Utf8Prefix(line, kCustomTitleCharacters);
  }
}

// OK on a malformed line skips it and reads on, Cancel ends the read. Both modes show that box, so
// a check followed by a replay asks twice. For a well-formed line a test read answers true before
// StoreParameterValue is reached.
bool ProjectFileReader::ParameterSectionLine(const ParameterLineRead& read, int lineNumber) {
  switch (read.status) {
    case ParameterLineRead::Status::NotParameter: return true;
    case ParameterLineRead::Status::Malformed: {
      dialogs_.Beep();
      const TextTable& texts = TTranslationFormTexts();
      const std::string text = texts.Text(translation_texts::kErrorInLine) + FormatPlain(0, lineNumber) +
                               texts.Text(translation_texts::kErrorInLineEnd);
      return dialogs_.Message(MessageKind::Confirmation, text, MessageButtons::OkCancel) != MessageAnswer::Cancel;
    }
    case ParameterLineRead::Status::WellFormed:
      return mode_ == ReadMode::Test || StoreParameterValue(contents_.project, parameterCount_, read.line, dialogs_);
  }
  return true;
}

// Goes on after the first lack, so a file without power and currency gets two boxes. A missing
// incentive section is no error here; the caller gives it a meaning.
bool ProjectFileReader::Complete() {
  const TextTable& texts = TTranslationFormTexts();
  const std::pair<bool, const char*> required[] = {
      {contents_.applicationFound, translation_texts::kApplicationMissing},
      {contents_.powerFound, translation_texts::kPowerMissing},
      {contents_.currencyFound, translation_texts::kCurrencyMissing},
  };
  bool complete = true;
  for (const auto& [found, key] : required) {
    if (found) continue;
    dialogs_.Message(MessageKind::Error, texts.Text(key), MessageButtons::Ok);
    complete = false;
  }
  return complete;
}

}  // namespace fvx
