/*
 * Writes project files through the fixture's `file` object and checks them byte by byte, then
 * reads one back. Each test sets values in `parameters`, `customer`, `setup` or `state`, writes to
 * a temporary path and compares the result by fixed line numbers: 37 lines of head, the parameter
 * lines, then 2 and 12 closing lines. A separate table checks how many decimals a value gets. The
 * failure tests provoke write errors and look at the one message shown and at what is left in the
 * folder.
 */
#include <sys/resource.h>

#include <array>
#include <csignal>
#include <filesystem>

#include "ProjectFileFixture.h"
#include "core/format/NumberFormat.h"
#include "core/parameters/ParameterEntry.h"
#include "core/parameters/ParameterRegistration.h"
#include "core/projectfile/ProjectFileWriter.h"

namespace fvx::test {
namespace {

// Splits at CR LF only, so a lone CR or LF stays inside its line. The final CR LF adds no empty
// line: "a\r\n\r\n" gives "a" and "", and an empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = text.find("\r\n", pos);
    // Without a further line end `end - pos` is larger than the rest of the text, and substr then
    // takes just that rest.
    lines.push_back(text.substr(pos, end - pos));
    // The end of the text is set by hand because npos + 2 would wrap round to 1 and restart the
    // loop near the beginning.
    pos = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

// Adds nothing to the fixture; it gives these tests a suite name and the failure tests below a
// base.
class ProjectFileWriteTest : public ProjectFileFixture {};

// The lines a file holds after the 78 parameters every file has and before its last two
// sections (2 + 12 lines), their padding cut.
std::vector<std::string> NewerParameterLines(const std::string& bytes) {
  // Index 115 is the first line after P078. The bound is written as a sum because `lines.size() -
  // 14` would wrap for a shorter file. With 131 lines the loop takes 115 and 116; with the usual
  // 129 it takes none.
  const std::vector<std::string> lines = Lines(bytes);
  std::vector<std::string> newer;
  for (std::size_t i = 37 + 78; i + 2 + 12 < lines.size(); ++i) {
    // For a line of nothing but blanks find_last_not_of gives npos, and npos + 1 is 0, so an empty
    // string is kept.
    newer.push_back(lines[i].substr(0, lines[i].find_last_not_of(' ') + 1));
  }
  return newer;
}

TEST_F(ProjectFileWriteTest, WritesTheFixedLayout) {
  // The euro sign is what tells Windows-1252 from Latin-1, which has no code for it.
  customer.PREPFOR.text = "Müller €";
  setup.CustomTitle2.text = "Bypass";
  const std::string path = TempFile("layout.BFV");
  ASSERT_TRUE(file.WriteProjectFile(path));
  const std::string bytes = FileBytes(path);
  // On a shorter text `size() - 2` would wrap and substr would throw instead of reporting a
  // failure.
  ASSERT_GE(bytes.size(), 2u);
  // Checked on the bytes because Lines returns the same lines with or without a final CR LF.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  const auto lines = Lines(bytes);
  // Counted from 0, the head is 0 to 36, P001 to P078 are 37 to 114, the blank line and "[INFO]"
  // are 115 and 116, and the text lines are 117 to 128. A wrong count stops the test before these
  // indexes are used.
  ASSERT_EQ(lines.size(), 37u + 78 + 2 + 12);
  const std::vector<std::string> head(lines.begin(), lines.begin() + 37);
  const std::vector<std::string> expected = {"[FILE INFO]",
                                             "",
                                             "FILE TYPE  : BRENNIVALDATRONICS ENERGY FILE 1.03.00",
                                             "DATE       : 12/30/2026",
                                             "",
                                             "[APPLICATION]",
                                             "",
                                             "FAN",
                                             "",
                                             "[POWER]",
                                             "",
                                             "HP",
                                             "",
                                             "[CURRENCY MODE]",
                                             "",
                                             "1",
                                             "",
                                             "[CUSTOM CURRENCY]",
                                             "",
                                             "",
                                             "",
                                             "[CARBON FOOTPRINT MODE]",
                                             "",
                                             "0",
                                             "",
                                             "[CARBON FOOTPRINT WEIGHT]",
                                             "",
                                             "0",
                                             "",
                                             "[CARBON FOOTPRINT TITLE]",
                                             "",
                                             "<None>",
                                             "",
                                             "[INCENTIVE]",
                                             "",
                                             "[DATA ENERGY SAVER]",
                                             ""};
  EXPECT_EQ(head, expected);
  // Each parameter line is 33 characters long: 11 up to the second "=", 15 for the value with its
  // ";" and blanks, and 7 blanks more. Here "24;" takes 3 of the 15, which leaves 12.
  EXPECT_EQ(lines[37], "P001=A1-01=24;" + std::string(12 + 7, ' '));
  EXPECT_EQ(lines[37 + 19], "P020=A1-20=0.970;" + std::string(9 + 7, ' '));
  EXPECT_EQ(lines[37 + 21], "P022=A1-22=0.7683;" + std::string(8 + 7, ' ')) << "a curve value keeps its 4 decimals";
  EXPECT_EQ(lines[37 + 77], "P078=A1-78=0.55;" + std::string(10 + 7, ' '));
  EXPECT_EQ(lines[115], "");
  EXPECT_EQ(lines[116], "[INFO]");
  EXPECT_EQ(lines[117], "M\xFCller \x80") << "Windows-1252 when every text fits";
  EXPECT_EQ(lines[128], "Bypass");
  ASSERT_EQ(fake.dialogs.messages.size(), 1u);
  EXPECT_EQ(fake.dialogs.messages[0].kind, MessageKind::Information);
  EXPECT_EQ(fake.dialogs.messages[0].text, "Estimation Saved!");
}

TEST_F(ProjectFileWriteTest, KeepsTextsOutsideWindows1252AsUtf8AndLineBreaksOutOfTheFile) {
  // Letters such as Ł and ź have no Windows-1252 code, so the text is expected in UTF-8.
  customer.Companyfor.text = "Zakład Łódź";
  customer.AddressFor.text = "line one\r\nline two";
  const std::string path = TempFile("utf8.BFV");
  ASSERT_TRUE(file.WriteProjectFile(path));
  const auto lines = Lines(FileBytes(path));
  ASSERT_EQ(lines.size(), 129u);
  EXPECT_EQ(lines[119], "Zakład Łódź");
  // CR and LF each become one blank, hence two blanks here, and the file keeps its 129 lines. A
  // break let through would shift every line after it.
  EXPECT_EQ(lines[120], "line one  line two");
}

// A value is written with as many decimals as it holds, at least those of its step and at most 4,
// as far as it fits the 8 characters a reader takes.
TEST(FileDecimalsTest, AValueKeepsTheDecimalsItHolds) {
  // The float nearest to 4999.1234 is about 4999.12354. Four decimals would take 9 characters, so
  // three are left and it rounds to 4999.124. In the same way 999999.56 has room for one decimal
  // only and becomes 999999.6.
  const struct {
    int stepDecimals;
    float value;
    const char* written;
  } cases[] = {
      {0, 24, "24"},           {0, 23.5f, "23.5"},          {3, 0.97f, "0.970"},    {3, 0.7683f, "0.7683"},
      {3, 0.0033f, "0.0033"},  {3, 0.123456f, "0.1235"},    {1, 150.25f, "150.25"}, {1, 4999.1234f, "4999.124"},
      {0, 1000000, "1000000"}, {0, 999999.56f, "999999.6"}, {2, 12.5f, "12.50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    // FileDecimals only chooses the count and FormatPlain does the rounding, so the two are
    // checked together by their text.
    EXPECT_EQ(FormatPlain(FileDecimals(c.stepDecimals, c.value), c.value), c.written);
  }
}

TEST_F(ProjectFileWriteTest, ReadBackKeepsEveryParameterAtItsWrittenDecimals) {
  for (int number = 1; number <= 79; ++number) {
    ParameterEntry& entry = *parameters.Entry(number);
    // A point about an eighth of the way up lies within each entry's own range; for 0 to 100 it
    // would be 12.3456.
    entry.value = entry.minimum + (entry.maximum - entry.minimum) * 0.123456f;
  }
  // Set after the loop, which would otherwise overwrite it, and before the copy below is taken.
  parameters.Entry(22)->value = 0.7683f;
  // The expected values come from this copy, since `parameters` itself is replaced before the file
  // is read.
  const ParameterTable written = parameters;
  state.PowerUnitsKW = true;
  state.CurrencyMode = CurrencyMode::UserDefined;
  state.CustomCurrency = "CHF";
  state.CarbonFootprintMode = CarbonSource::Oil;
  state.CarbonFootprintWeight = CarbonWeight::Kilograms;
  state.CarbonFootprintTitle = "Swiss grid";
  customer.PROJECTNAME.text = "Łódź pump";
  setup.CustomTitle1.text = "Magnetic coupling";
  const std::string path = TempFile("roundtrip.BFV");
  ASSERT_TRUE(file.WriteProjectFile(path));

  // State, customer fields and parameters are all reset, so that what is found after the load must
  // come from the file. The "old" texts show that a field left blank in the file is emptied, as
  // PREPFOR is below.
  ProjectState fresh;
  fresh.ParameterCount = state.ParameterCount;
  state = fresh;
  for (Edit* field : customer.CustomerFields()) field->text = "old";
  ParameterTable reloaded;
  RegisterParameters(reloaded, fresh, fake.platform);
  parameters = reloaded;
  // Clears the message of the successful save, so the check after reading concerns the two reads
  // alone.
  fake.dialogs.messages.clear();
  ASSERT_TRUE(file.ReadProjectFile(path, ReadMode::Test));
  ASSERT_TRUE(file.ReadProjectFile(path, ReadMode::Load));
  EXPECT_TRUE(fake.dialogs.messages.empty());
  for (int number = 1; number <= 79; ++number) {
    SCOPED_TRACE(number);
    const ParameterEntry& entry = *written.Entry(number);
    double shown = 0;
    // The expected number takes the same way as the file's: it is rounded to its written decimals,
    // read from that text and made a float. That allows an exact comparison.
    ASSERT_TRUE(ReadPlainNumber(FormatPlain(FileDecimals(entry.Decimals(), entry.value), entry.value), shown));
    // A choice (custom controls compared, incentive kind, carbon footprint shown) is one or the other.
    const bool choice = number == 71 || number == 72 || number == 73 || number == 75;
    // The in-between value given to the four choices is expected to come back as 0.
    EXPECT_EQ(Value(number), choice ? 0.0f : static_cast<float>(shown));
  }
  EXPECT_EQ(Value(22), 0.7683f);
  EXPECT_TRUE(state.PowerUnitsKW);
  EXPECT_EQ(state.CurrencyMode, CurrencyMode::UserDefined);
  EXPECT_EQ(state.CustomCurrency, "CHF");
  // Symbol and subunit were never set here; the load derives both from the custom currency.
  EXPECT_EQ(state.CurrencySymbol, "CHF");
  EXPECT_EQ(state.CurrencySubunit, "CHF/100");
  EXPECT_EQ(state.CarbonFootprintMode, CarbonSource::Oil);
  EXPECT_EQ(state.CarbonFootprintWeight, CarbonWeight::Kilograms);
  EXPECT_EQ(state.CarbonFootprintTitle, "Swiss grid");
  EXPECT_EQ(state.FileApplicationCode, ApplicationCode::Fan);
  EXPECT_EQ(customer.PROJECTNAME.text, "Łódź pump");
  EXPECT_EQ(customer.PREPFOR.text, "");
  EXPECT_EQ(state.CustomTitle1Text, "Magnetic coupling");
  // Loading is expected to reach beyond the state, to the setup controls and the stored values.
  EXPECT_TRUE(setup.CUR004.checked);
  EXPECT_TRUE(setup.KW.checked);
  EXPECT_FALSE(setup.HP.checked);
  EXPECT_EQ(setup.CURRCUSTOM.text, "CHF");
  EXPECT_EQ(Stored("PS"), "1");
  EXPECT_EQ(Stored("CS"), "3");
  EXPECT_EQ(Stored("CC"), "CHF");
}

// A project without a static share is written line for line as before the share came in, so
// earlier versions still open it; with one, its line follows the 78 others.
TEST_F(ProjectFileWriteTest, WritesTheStaticShareOnlyWhenItIsSet) {
  struct Case {
    float share;
    std::size_t parameterLines;
    const char* lastLine;
  };
  // The type is named for each element because the loop cannot deduce one from bare nested braces.
  for (const Case& c :
       {Case{0, 78, "P078=A1-78=0.55;"}, Case{30, 79, "P079=A1-79=30;"}, Case{90, 79, "P079=A1-79=90;"}}) {
    SCOPED_TRACE(c.lastLine);
    parameters.Entry(79)->value = c.share;
    const std::string path = TempFile("static.BFV");
    ASSERT_TRUE(file.WriteProjectFile(path));
    const auto lines = Lines(FileBytes(path));
    ASSERT_EQ(lines.size(), 37u + c.parameterLines + 2 + 12);
    // With 79 parameter lines this is index 115, where the blank line stands when there are 78.
    const std::string& last = lines[37 + c.parameterLines - 1];
    EXPECT_EQ(last.substr(0, last.find_last_not_of(' ') + 1), c.lastLine);
    EXPECT_EQ(last.size(), 33u) << "value field and unit blank-filled";
    EXPECT_EQ(lines[37 + c.parameterLines], "");
  }
}

// The real-system terms follow the static share, each line only when its value is not the
// default; the lines are numbered as they are written.
TEST_F(ProjectFileWriteTest, WritesTheRealSystemTermsOnlyWhenTheyAreSet) {
  struct Case {
    const char* name;
    std::array<float, 3> values;  // motor load, minimum speed, shut-off head
    std::vector<std::string> lines;
  };
  // The number after "P" counts lines while the one after "A1-" names the parameter. With only the
  // minimum speed set, parameter 81 is therefore line P079. The motor load's default is 100, not
  // 0.
  const Case cases[] = {
      {"defaults", {100, 0, 0}, {}},
      {"motor load", {80, 0, 0}, {"P079=A1-80=80;"}},
      {"minimum speed", {100, 25, 0}, {"P079=A1-81=25;"}},
      {"all three", {150, 80, 300}, {"P079=A1-80=150;", "P080=A1-81=80;", "P081=A1-82=300;"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets the three values in each round, so nothing is carried over from the case before.
    for (int i = 0; i < 3; ++i) parameters.Entry(80 + i)->value = c.values[i];
    const std::string path = TempFile("terms.BFV");
    ASSERT_TRUE(file.WriteProjectFile(path));
    EXPECT_EQ(NewerParameterLines(FileBytes(path)), c.lines);
  }
}

// The installed control and the money over the drive's life follow the real-system terms, each
// line only when given; the lines are numbered as they are written.
TEST_F(ProjectFileWriteTest, WritesTheInstalledControlAndTheLifeOnlyWhenTheyAreSet) {
  struct Case {
    const char* name;
    std::array<float, 4> values;  // installed control, life, discount rate, price rise
    std::vector<std::string> lines;
  };
  // Discount rate and price rise keep at least one decimal, as in 30.0, while the other two are
  // written without any.
  const Case cases[] = {
      {"defaults", {0, 0, 0, 0}, {}},
      {"installed control", {4, 0, 0, 0}, {"P079=A1-83=4;"}},
      {"life alone", {0, 12, 0, 0}, {"P079=A1-84=12;"}},
      {"discount rate", {0, 12, 7.5f, 0}, {"P079=A1-84=12;", "P080=A1-85=7.5;"}},
      {"all four", {6, 40, 30, 20}, {"P079=A1-83=6;", "P080=A1-84=40;", "P081=A1-85=30.0;", "P082=A1-86=20.0;"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 4; ++i) parameters.Entry(83 + i)->value = c.values[i];
    const std::string path = TempFile("life.BFV");
    ASSERT_TRUE(file.WriteProjectFile(path));
    EXPECT_EQ(NewerParameterLines(FileBytes(path)), c.lines);
  }
}

// Holds the checks shared by the tests in which a write must fail.
class ProjectFileWriteFailureTest : public ProjectFileWriteTest {
 protected:
  // Expects exactly one message, so the caller must not have caused another before. A failing
  // ASSERT leaves only this helper, and the calling test goes on.
  void ExpectFailedWrite(const std::string& path, const std::string& systemText) {
    EXPECT_FALSE(file.WriteProjectFile(path));
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(fake.dialogs.messages[0].text, "The project could not be saved to " + path + ": " + systemText);
  }
  std::size_t FilesInFolder() const {
    // Counts the direct entries of the folder; the empty braces stand for the end iterator. A
    // temporary file left behind would raise the count.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
  }
};

TEST_F(ProjectFileWriteFailureTest, AMissingFolderShowsTheSystemsText) {
  // 2 is the system's number for a file or folder that does not exist.
  ExpectFailedWrite(TempFile("missing/project.BFV"), "System error 2");
}

// A full disk, as the size limit makes every write past 512 bytes fail.
TEST_F(ProjectFileWriteFailureTest, AFailedWriteLeavesThePreviousFileWhole) {
  const std::string path = TempFile("kept.BFV");
  WriteBytes(path, "the previous project");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  // By default this signal ends the process. Ignored, it lets the write return an error instead,
  // number 27 for a file too large.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  // Only the soft limit is lowered, so the old one may be set again. The 78 parameter lines alone
  // take 78 * 35 = 2730 bytes, well past 512.
  small.rlim_cur = 512;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked later, because the limit holds for the whole process and must
  // be lifted before an assertion can leave the test.
  const bool written = file.WriteProjectFile(path);
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, handler);
  EXPECT_FALSE(written);
  ASSERT_EQ(fake.dialogs.messages.size(), 1u);
  EXPECT_EQ(fake.dialogs.messages[0].text, "The project could not be saved to " + path + ": System error 27");
  EXPECT_EQ(FileBytes(path), "the previous project");
  EXPECT_EQ(FilesInFolder(), 1u) << "the unfinished file is removed";
}

TEST_F(ProjectFileWriteFailureTest, ReplacingSomethingThatIsNoFileFailsCleanly) {
  const std::string path = TempFile("folder.BFV");
  std::filesystem::create_directory(path);
  // 21 is the system's number for a directory found where a file is needed.
  ExpectFailedWrite(path, "System error 21");
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ProjectFileWriteTest, ReplacesAnOldFileKeepingItsPermissionsAndWritesThroughALink) {
  const std::string target = TempFile("target.BFV");
  WriteBytes(target, "old");
  // Set explicitly so that the check at the end does not depend on the permissions new files get
  // by default.
  std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const std::string link = TempFile("link.BFV");
  std::filesystem::create_symlink(target, link);
  ASSERT_TRUE(file.WriteProjectFile(link));
  // Replacing the link itself would leave "old" in the target, so both the link and the target's
  // bytes are checked.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(FileBytes(target).substr(0, 11), "[FILE INFO]");
  EXPECT_EQ(std::filesystem::status(target).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace fvx::test
