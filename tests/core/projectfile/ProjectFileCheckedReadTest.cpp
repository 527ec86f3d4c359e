// Opening a project reads the file once for its test read and its load read: every box, answer,
// result and value must be what a test read followed by a load read of the same bytes gives.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ProjectFileFixture.h"
#include "core/analysis/FanFormCustomerPage.h"
#include "core/parameters/ParameterRegistration.h"
#include "core/parameters/ParameterTable.h"
#include "core/setup/TMULTIP.h"
#include "core/shell/ProjectDocument.h"
#include "core/state/ProjectState.h"
#include "support/FakePlatform.h"

namespace fvx::test {
namespace {

const std::string kHeader = "[APPLICATION]\r\nPUMP\r\n[POWER]\r\nKW\r\n[CURRENCY MODE]\r\n2\r\n[DATA ENERGY SAVER]\r\n";

// One program's models over fakes, to open a file in one way or the other.
struct Opener {
  explicit Opener(const std::vector<MessageAnswer>& answers) {
    RegisterParameters(parameters, state, fake.platform);
    fake.dialogs.answers.assign(answers.begin(), answers.end());
  }

  FakePlatform fake;
  ProjectState state;
  ParameterTable parameters;
  TMULTIP setup{state, parameters, fake.platform};
  FanFormCustomerPage customer;
  ProjectDocument file{state, parameters, customer, setup, fake.platform};
};

using Shown = std::vector<std::tuple<MessageKind, std::string, MessageButtons>>;

Shown ShownBy(const Opener& opener) {
  Shown shown;
  for (const auto& message : opener.fake.dialogs.messages)
    shown.emplace_back(message.kind, message.text, message.buttons);
  return shown;
}

std::vector<float> Values(const ParameterTable& table) {
  std::vector<float> values;
  for (int number = 1; number <= ParameterTable::kSlots; ++number) {
    if (const ParameterEntry* entry = table.Entry(number)) values.push_back(entry->value);
  }
  return values;
}

// The same file opened both ways gives the same of everything the open leaves behind.
void ExpectAlike(Opener& twice, bool twiceResult, Opener& once, bool onceResult) {
  EXPECT_EQ(onceResult, twiceResult);
  EXPECT_EQ(ShownBy(once), ShownBy(twice));
  EXPECT_EQ(once.fake.dialogs.beeps, twice.fake.dialogs.beeps);
  EXPECT_EQ(Values(once.parameters), Values(twice.parameters));
  EXPECT_EQ(once.state.FileApplicationCode, twice.state.FileApplicationCode);
  EXPECT_EQ(once.state.PowerUnitsKW, twice.state.PowerUnitsKW);
  EXPECT_EQ(once.state.CurrencyMode, twice.state.CurrencyMode);
  EXPECT_EQ(once.state.CarbonFootprintTitle, twice.state.CarbonFootprintTitle);
  EXPECT_EQ(once.state.CustomTitle1Text, twice.state.CustomTitle1Text);
  EXPECT_EQ(once.customer.PREPFOR.text, twice.customer.PREPFOR.text);
  EXPECT_EQ(once.customer.PROJECTNAME.text, twice.customer.PROJECTNAME.text);
}

class ProjectFileCheckedReadTest : public ProjectFileFixture {
 protected:
  // Opens a file holding `bytes` with `fromFile` and expects all alike to opening the bytes
  // themselves; answers the file's result.
  bool OpenAsItsBytes(const std::string& bytes, Opener& fromFile) {
    const std::string path = TempFile("bytes.BFV");
    WriteBytes(path, bytes);
    Opener fromBytes({});
    const bool bytesResult = fromBytes.file.ReadCheckedProjectBytes(bytes);
    const bool fileResult = fromFile.file.ReadCheckedProjectFile(path);
    ExpectAlike(fromBytes, bytesResult, fromFile, fileResult);
    return fileResult;
  }
};

TEST_F(ProjectFileCheckedReadTest, BytesOpenAsATestReadThenALoadReadDo) {
  const auto cancel = MessageAnswer::Cancel, ok = MessageAnswer::Ok;
  const std::string lots = [] {
    std::string lines;
    for (int i = 0; i < 5000; ++i) lines += "P001=A1-01=12;\r\n";
    return lines;
  }();
  const struct {
    const char* name;
    std::string bytes;
    std::vector<MessageAnswer> answers;
  } cases[] = {
      {"a plain project", FileBytes(DataFile("estimate_worked_example.BFV")), {}},
      {"a damaged file, OK to each box", FileBytes(DataFile("project_damaged.BFV")), {}},
      {"a damaged file, Cancel in the test read", FileBytes(DataFile("project_damaged.BFV")), {cancel}},
      {"a damaged file, Cancel in the load read", FileBytes(DataFile("project_damaged.BFV")), {ok, ok, ok, cancel}},
      {"values out of range, Cancel", FileBytes(DataFile("project_kw_euro_out_of_range.BFV")), {cancel}},
      {"values out of range, OK", FileBytes(DataFile("project_kw_euro_out_of_range.BFV")), {}},
      {"sections missing", FileBytes(DataFile("project_no_power_currency.BFV")), {}},
      {"Windows-1252 texts", FileBytes(DataFile("project_windows1252.BFV")), {}},
      {"malformed and out of range lines", kHeader + "P001=A1-01=30;\r\nP002=A1-02=x;\r\nP999=A1-01=5;\r\n", {}},
      {"Cancel on the last line of the load read", kHeader + "P001=A1-01=5;\r\nP002=A1-80=5;", {cancel}},
      {"more parameter lines than are kept", kHeader + lots + "P002=A1-02=x;\r\n", {ok, cancel}},
      {"empty", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Opener twice(c.answers), once(c.answers);
    const bool twiceResult =
        twice.file.ReadProjectBytes(c.bytes, ReadMode::Test) && twice.file.ReadProjectBytes(c.bytes, ReadMode::Load);
    const bool onceResult = once.file.ReadCheckedProjectBytes(c.bytes);
    ExpectAlike(twice, twiceResult, once, onceResult);
  }
}

TEST_F(ProjectFileCheckedReadTest, FilesOpenAsATestReadThenALoadReadDo) {
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"a project", DataFile("estimate_pump_hp_pound_yearly.BFV")},
      {"a damaged project", DataFile("project_damaged.BFV")},
      {"missing", TempFile("missing.BFV")},
      {"a folder", folder.string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Opener twice({}), once({});
    const bool twiceResult =
        twice.file.ReadProjectFile(c.path, ReadMode::Test) && twice.file.ReadProjectFile(c.path, ReadMode::Load);
    const bool onceResult = once.file.ReadCheckedProjectFile(c.path);
    ExpectAlike(twice, twiceResult, once, onceResult);
  }
}

// A file larger than the reader's buffer is read in pieces of 64 KiB: a line end, a line, a cut
// long line or a character split between two pieces reads as where the bytes lie whole.
TEST_F(ProjectFileCheckedReadTest, AFileReadInPiecesOpensAsItsBytesDo) {
  constexpr std::size_t kPiece = 64 * 1024;
  const std::string value = "P002=A1-02=3;";
  const std::string malformed = "\r\nP003=A1-03=x;\r\n";  // its box names its line's number
  const struct {
    const char* name;
    std::string text;
    std::size_t split;  // the byte of `text` that starts the second piece
    std::string info;   // the first information line read
  } cases[] = {
      {"CR LF split", value + malformed, value.size() + 1, ""},
      {"a line split", value + malformed, 6, ""},
      {"a cut long line split", value + std::string(300, ' ') + malformed, 200, ""},
      {"a character split", "[INFO]\r\nMüller\r\n[DATA ENERGY SAVER]\r\n" + value + malformed, 10, "Müller"},
      {"the last line split, no line end", malformed + value, malformed.size() + 4, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Empty lines fill the first piece up to the split.
    const std::string bytes = kHeader + std::string(kPiece - kHeader.size() - c.split, '\n') + c.text;
    ASSERT_EQ(bytes.substr(kPiece, 1), c.text.substr(c.split, 1));
    Opener fromFile({});
    EXPECT_TRUE(OpenAsItsBytes(bytes, fromFile));
    EXPECT_EQ(fromFile.parameters.Entry(2)->value, 3);
    EXPECT_EQ(fromFile.fake.dialogs.messages.size(), 2u) << "the malformed line's box in each read";
    EXPECT_EQ(fromFile.customer.PREPFOR.text, c.info);
  }
}

// A file read from its path reads as its bytes do, whatever size the system gave for it.
TEST_F(ProjectFileCheckedReadTest, SmallAndEmptyFilesOpenAsTheirBytesDo) {
  const std::string project = FileBytes(DataFile("estimate_worked_example.BFV"));
  const std::string cases[] = {"", kHeader + "P002=A1-02=3;", project, project + std::string(8000, '\n')};
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    Opener fromFile({});
    OpenAsItsBytes(bytes, fromFile);
  }
}

}  // namespace
}  // namespace fvx::test
