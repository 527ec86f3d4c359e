// Every text the program shows is looked up by a named key of its window's table. A key the table
// lacks shows as "IDS_45" on screen, so these tests read the sources for every key written in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/analysis/EnergyChartsTexts.h"
#include "core/analysis/TFANFORMTexts.h"
#include "core/analysis/TGRSELTexts.h"
#include "core/dutylog/MeasuredDutyTexts.h"
#include "core/formulas/TFM2Texts.h"
#include "core/formulas/TFMTexts.h"
#include "core/parameters/ParameterTableTexts.h"
#include "core/report/EnergyReportTexts.h"
#include "core/report/ReportActionsTexts.h"
#include "core/report/ReportPreviewTexts.h"
#include "core/report/TCALCREPTexts.h"
#include "core/report/TEMAILREPORTTexts.h"
#include "core/setup/TCLGTexts.h"
#include "core/setup/TMULTIPTexts.h"
#include "core/shell/HelpWindowTexts.h"
#include "core/shell/TAPPSEL2Texts.h"
#include "core/shell/TAboutBoxTexts.h"
#include "core/shell/TForm1Texts.h"
#include "core/shell/TGuideItTexts.h"
#include "core/shell/TSaveDialogMsgTexts.h"
#include "core/shell/TWelcTexts.h"
#include "core/summary/PlantSummaryTexts.h"
#include "core/text/TTranslationFormTexts.h"

namespace fvx {
namespace {

namespace fs = std::filesystem;

// The name is what the lookups compare and the failures print; the table itself is reached through
// the function, so listing it here does not fetch it yet.
struct Table {
  const char* name;
  const TextTable& (*texts)();
};

const std::vector<Table>& Tables() {
  static const std::vector<Table> tables{
      {"EnergyCharts", EnergyChartsTexts},
      {"TFANFORM", TFANFORMTexts},
      {"TGRSEL", TGRSELTexts},
      {"MeasuredDuty", MeasuredDutyTexts},
      {"TFM", TFMTexts},
      {"TFM2", TFM2Texts},
      {"ParameterTable", ParameterTableTexts},
      {"TTranslationForm", TTranslationFormTexts},
      {"EnergyReport", EnergyReportTexts},
      {"ReportActions", ReportActionsTexts},
      {"ReportPreview", ReportPreviewTexts},
      {"TCALCREP", TCALCREPTexts},
      {"TEMAILREPORT", TEMAILREPORTTexts},
      {"TCLG", TCLGTexts},
      {"TMULTIP", TMULTIPTexts},
      {"HelpWindow", HelpWindowTexts},
      {"TAPPSEL2", TAPPSEL2Texts},
      {"TAboutBox", TAboutBoxTexts},
      {"TForm1", TForm1Texts},
      {"TGuideIt", TGuideItTexts},
      {"TSaveDialogMsg", TSaveDialogMsgTexts},
      {"TWelc", TWelcTexts},
      {"PlantSummary", PlantSummaryTexts},
  };
  return tables;
}

// A name in KeyNamespaces that matches no table throws, which fails the test that asked instead of
// skipping the check.
const TextTable& TableNamed(const std::string& name) {
  for (const Table& table : Tables())
    if (name == table.name) return table.texts();
  throw std::out_of_range("no table " + name);
}

// The namespace of named keys beside each table; the two formula windows share theirs.
const std::map<std::string, std::vector<std::string>>& KeyNamespaces() {
  // A key must have a text in each table listed for its namespace, so one in formula_text is
  // looked up in both TFM and TFM2.
  static const std::map<std::string, std::vector<std::string>> namespaces{
      {"fanform_text", {"TFANFORM"}},
      {"grsel_text", {"TGRSEL"}},
      {"measured_duty_text", {"MeasuredDuty"}},
      {"formula_text", {"TFM", "TFM2"}},
      {"parameter_texts", {"ParameterTable"}},
      {"translation_texts", {"TTranslationForm"}},
      {"report_actions_text", {"ReportActions"}},
      {"preview_text", {"ReportPreview"}},
      {"calcrep_ids", {"TCALCREP"}},
      {"emailreport_text", {"TEMAILREPORT"}},
      {"tclg_text", {"TCLG"}},
      {"tmultip_text", {"TMULTIP"}},
      {"help_text", {"HelpWindow"}},
      {"appsel2_text", {"TAPPSEL2"}},
      {"about_text", {"TAboutBox"}},
      {"form1_text", {"TForm1"}},
      {"guide_text", {"TGuideIt"}},
      {"savedialog_text", {"TSaveDialogMsg"}},
      {"welc_text", {"TWelc"}},
      {"summary_text", {"PlantSummary"}},
      {"energy_charts_text", {"EnergyCharts"}},
      {"energy_report_text", {"EnergyReport"}},
  };
  return namespaces;
}

// A key written in the sources: where, and in which named namespace (empty outside one).
struct WrittenKey {
  // Without its quotes, in the form the tables' Keys() return.
  std::string key;
  std::string keyNamespace;
  // Source name and line number joined by a colon, used only in failure messages.
  std::string where;
};

bool IsTableSource(const fs::path& path) {
  const std::string name = path.filename().string();
  // The length test comes first: for a name shorter than nine characters the unsigned subtraction
  // would wrap around and compare would throw. It also leaves out a file called just "Texts.cpp",
  // which has no table name in front.
  return name.size() > 9 && name.compare(name.size() - 9, 9, "Texts.cpp") == 0;
}

// Goes through the text line by line and remembers the key namespace opened last; each key found
// is recorded with it. Nesting is not tracked, so the reader depends on the layout of the sources:
// one opening per line, and a closing brace followed by the namespace's name in a comment.
void ReadKeys(std::istream& in, const std::string& name, std::vector<WrittenKey>& keys) {
  // Takes "namespace formula_text {" and "namespace fvx::formula_text {" alike and captures
  // formula_text. An unnamed namespace does not match and changes nothing.
  static const std::regex opening(R"(^\s*namespace (?:fvx::)?(\w+) \{)");
  // The brace must be in the first column and carry the trailing comment; a bare brace does not
  // end a key namespace.
  static const std::regex closing(R"(^\}  // namespace (?:fvx::)?(\w+))");
  // The digits are optional so that a key put together at run time, as in "IDS_" +
  // std::to_string(n), is reported as well.
  static const std::regex key(R"("IDS_(\d*)\")");
  std::string line, keyNamespace;
  for (int number = 1; std::getline(in, line); ++number) {
    std::smatch match;
    // The enclosing fvx is passed over, since it holds the key namespaces and is not one itself.
    if (std::regex_search(line, match, opening) && match[1] != "fvx") keyNamespace = match[1];
    // Only the closing line of the current namespace clears it. After it, keys count as written
    // outside until another namespace opens.
    if (std::regex_search(line, match, closing) && match[1] == keyNamespace) keyNamespace.clear();
    // A line may hold several keys. Each match includes both quotes, which substr drops: "IDS_4"
    // with quotes is 7 characters long, and 5 from position 1 give IDS_4.
    for (std::sregex_iterator it(line.begin(), line.end(), key), end; it != end; ++it)
      keys.push_back({it->str().substr(1, it->length() - 2), keyNamespace, name + ":" + std::to_string(number)});
  }
}

// Every "IDS_n" written in the program's sources outside its string tables.
std::vector<WrittenKey> KeysInSources() {
  std::vector<WrittenKey> keys;
  // The iterator throws if the directory does not exist, so a wrong FERRAVIX_SOURCE_DIR fails the
  // test instead of yielding no keys.
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(FERRAVIX_SOURCE_DIR) / "src")) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || IsTableSource(path)) continue;
    if (path.extension() != ".cpp" && path.extension() != ".h") continue;
    std::ifstream in(path);
    ReadKeys(in, path.string(), keys);
  }
  return keys;
}

TEST(TextKeys, EveryKeyOfEveryTableHasAText) {
  for (const Table& table : Tables()) {
    // Without this an empty table would pass, as the loop below would have nothing to look at.
    EXPECT_FALSE(table.texts().Keys().empty()) << table.name;
    for (const std::string& key : table.texts().Keys())
      EXPECT_NE(table.texts().Text(key), "") << table.name << " " << key;
  }
}

// The checks here walk the list of tables, which is kept by hand: each table file of the core
// (<Name>Texts.cpp) must be in it under its name.
TEST(TextKeys, EveryTableOfTheCoreIsChecked) {
  int tables = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(FERRAVIX_SOURCE_DIR) / "src" / "core")) {
    if (!entry.is_regular_file() || !IsTableSource(entry.path())) continue;
    const std::string stem = entry.path().stem().string();
    // Drops "Texts" from the stem, so TFM2Texts gives TFM2. IsTableSource has already made sure
    // that something remains in front of it.
    const std::string name = stem.substr(0, stem.size() - 5);
    const bool listed = std::any_of(Tables().begin(), Tables().end(), [&](const Table& t) { return name == t.name; });
    EXPECT_TRUE(listed) << entry.path().string() << " is not in the list of tables";
    ++tables;
  }
  // The loop finds files missing from the list; the count finds the opposite, an entry that is
  // listed twice or has no file in the core.
  EXPECT_EQ(tables, static_cast<int>(Tables().size()));
}

TEST(TextKeys, EveryKeyInCodeIsANamedKeyOfItsTable) {
  // Collects the namespaces in which at least one key was found, for the last check of this test.
  std::set<std::string> seen;
  for (const WrittenKey& written : KeysInSources()) {
    auto tables = KeyNamespaces().find(written.keyNamespace);
    if (tables == KeyNamespaces().end()) {
      // Recorded without ending the test, so one run names every stray key. The continue is needed
      // because the end iterator has no tables to read.
      ADD_FAILURE() << written.where << ": " << written.key << " is written outside the named keys of a table";
      continue;
    }
    seen.insert(written.keyNamespace);
    for (const std::string& table : tables->second) {
      const std::vector<std::string> keys = TableNamed(table).Keys();
      EXPECT_NE(std::find(keys.begin(), keys.end(), written.key), keys.end())
          << written.where << ": " << written.key << " has no text in " << table;
    }
  }
  // Every listed namespace must have turned up. This catches a misspelled or renamed one, and also
  // a scan that found no keys at all, which the loop above would accept.
  for (const auto& [keyNamespace, tables] : KeyNamespaces()) EXPECT_TRUE(seen.count(keyNamespace)) << keyNamespace;
}

// The check above reads the sources; it must see a key outside a table as one.
TEST(TextKeys, AKeyOutsideATableIsFound) {
  const struct {
    const char* source;
    const char* keyNamespace;
  } cases[] = {
      {"label.text = Text(\"IDS_4\");\n", ""},
      {"namespace fvx {\nnamespace welc_text {\ninline constexpr const char* Caption = \"IDS_0\";\n", "welc_text"},
      {"namespace welc_text {\n}  // namespace welc_text\nText(\"IDS_4\");\n", ""},
      {"namespace fvx::formula_text {\ninline constexpr char Caption[] = \"IDS_0\";\n", "formula_text"},
      {"Text(\"IDS_\" + std::to_string(n));\n", ""},
  };
  // Each source holds exactly one key. The rows cover no namespace, an open one, one closed before
  // the key, the fvx:: form and a key without digits.
  for (const auto& row : cases) {
    std::istringstream source(row.source);
    std::vector<WrittenKey> keys;
    ReadKeys(source, "source", keys);
    // Must stop here on a wrong count, as keys[0] is read next.
    ASSERT_EQ(keys.size(), 1u) << row.source;
    EXPECT_EQ(keys[0].keyNamespace, row.keyNamespace) << row.source;
  }
}

}  // namespace
}  // namespace fvx
