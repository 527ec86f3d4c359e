/*
 * Feeds project files and raw bytes to the reader and checks what an open leaves in the shared
 * state, the parameter table, the setup and customer pages, the registry and the list of message
 * boxes. Data files go through ReadProjectFile, inline cases through Load, many with kHeader in
 * front. Dialogs and registry are fakes, so a case queues its answers before the read and compares
 * the boxes after it. Tests that loop over cases share one fixture, which is why they clear
 * messages or reset values between cases.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <utility>

#include "ProjectFileFixture.h"
#include "core/document/Project.h"
#include "core/projectfile/FileToRead.h"
#include "core/projectfile/ProjectFile.h"
#include "support/SocketFile.h"

namespace fvx::test {
namespace {

// The three sections a file needs, then the parameter section.
const std::string kHeader = "[APPLICATION]\r\nFAN\r\n[POWER]\r\nHP\r\n[CURRENCY MODE]\r\n1\r\n[DATA ENERGY SAVER]\r\n";

class ProjectFileReadTest : public ProjectFileFixture {
 protected:
  bool Load(const std::string& bytes) { return file.ReadProjectBytes(bytes, ReadMode::Load); }
};

TEST_F(ProjectFileReadTest, OpensAFileOfTheWindowsProgram) {
  const std::string path = DataFile("project_windows1252.BFV");
  // The test read comes first and the load read second. Both must pass without a box; the values
  // checked below come from the load, as a test read stores none.
  ASSERT_TRUE(file.ReadProjectFile(path, ReadMode::Test));
  ASSERT_TRUE(file.ReadProjectFile(path, ReadMode::Load));
  EXPECT_TRUE(fake.dialogs.messages.empty());
  EXPECT_EQ(state.FileApplicationCode, ApplicationCode::Pump);
  EXPECT_TRUE(state.PowerUnitsKW);
  EXPECT_EQ(state.CurrencyMode, CurrencyMode::Euro);
  EXPECT_EQ(state.CurrencySymbol, "€");
  EXPECT_EQ(state.CurrencySubunit, "Cents");
  EXPECT_TRUE(setup.CUR001.checked);
  EXPECT_FALSE(setup.CUR002.checked);
  EXPECT_EQ(state.CustomCurrency, "-");
  EXPECT_EQ(state.CarbonFootprintMode, CarbonSource::NaturalGas);
  EXPECT_EQ(state.CarbonFootprintWeight, CarbonWeight::Kilograms);
  // Windows-1252 has the en dash at 0x96 and the euro sign at 0x80, where Latin-1 has control
  // characters, so this title and the project name below would come out wrong if such bytes were
  // taken as Latin-1.
  EXPECT_EQ(state.CarbonFootprintTitle, "Kohle – Mittelwert");
  EXPECT_EQ(customer.PREPFOR.text, "Jürgen Müller");
  EXPECT_EQ(customer.Companyfor.text, "Müller & Söhne GmbH");
  EXPECT_EQ(customer.AddressFor.text, "Hauptstraße 5");
  EXPECT_EQ(customer.PROJECTNAME.text, "Kühlwasserpumpe Halle 3 €");
  EXPECT_EQ(state.CustomTitle1Text, "Eigene Regelung");
  // The title must reach the setup page's own field as well as the shared state.
  EXPECT_EQ(setup.CustomTitle1.text, "Eigene Regelung");
  EXPECT_EQ(Value(1), 16);
  EXPECT_EQ(Value(4), 12.5f);
  EXPECT_EQ(Value(5), 75.5f);
  EXPECT_EQ(Value(9), 8500);
  EXPECT_EQ(Value(22), 0.75f);
  EXPECT_EQ(Value(73), 1) << "the file has its incentive section";
  // The load also writes the choices to the registry as text: 1 for kW, 0 for the euro, and the
  // custom currency as it stands.
  EXPECT_EQ(Stored("PS"), "1");
  EXPECT_EQ(Stored("CS"), "0");
  EXPECT_EQ(Stored("CC"), "-");
}

TEST_F(ProjectFileReadTest, CarriageReturnsAloneEndLinesToo) {
  // If a lone CR did not end a line, the whole file would be one line and no section in it would
  // be found.
  ASSERT_TRUE(file.ReadProjectFile(DataFile("project_cr_only.BFV"), ReadMode::Load));
  EXPECT_EQ(Value(9), 8500);
  EXPECT_EQ(customer.PROJECTNAME.text, "Kühlwasserpumpe Halle 3 €");
}

// A device, a pipe or a folder would hang the read (a FIFO nobody writes to) or feed it without end.
TEST_F(ProjectFileReadTest, WhatIsNoPlainFileIsRefusedAtOnce) {
  // The pipe and the socket are made in the fixture's folder, so its destructor removes them with
  // the rest.
  const std::string fifo = TempFile("pipe.BFV");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string socket = TempFile("socket.BFV");
  ASSERT_TRUE(MakeSocketFile(socket));
  const struct {
    std::string path, reason;
  } cases[] = {
      {"/dev/zero", "it is a device file"},
      {fifo, "it is a pipe (FIFO)"},
      {folder.string(), "it is a folder"},
      {socket, "it is a socket"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    fake.dialogs.messages.clear();
    EXPECT_FALSE(file.ReadProjectFile(c.path, ReadMode::Test));
    // The whole list is compared, so a second box fails the case just as a wrong reason does.
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{c.path + " is not a project file: " + c.reason + ". Nothing was read."});
  }
}

TEST_F(ProjectFileReadTest, AHandWrittenFileLoadsByTheReadersRules) {
  // Set before the read so that the file's empty custom currency line has something it could wipe.
  state.CustomCurrency = "SEK";
  ASSERT_TRUE(file.ReadProjectFile(DataFile("project_handwritten.BFV"), ReadMode::Load));
  EXPECT_TRUE(fake.dialogs.messages.empty());
  EXPECT_EQ(state.FileApplicationCode, ApplicationCode::Fan);
  EXPECT_TRUE(state.PowerUnitsKW);
  EXPECT_EQ(state.CurrencyMode, CurrencyMode::PoundSterling);
  EXPECT_EQ(state.CurrencySymbol, "£");
  EXPECT_EQ(state.CurrencySubunit, "Pence");
  EXPECT_TRUE(setup.CUR003.checked);
  EXPECT_EQ(state.CustomCurrency, "SEK") << "an empty custom currency line changes nothing";
  EXPECT_EQ(state.CarbonFootprintMode, CarbonSource::UserDefined);
  EXPECT_EQ(state.CarbonFootprintWeight, CarbonWeight::Kilograms);
  EXPECT_EQ(Value(1), 12);
  EXPECT_EQ(Value(2), 5);
  EXPECT_EQ(Value(78), 0.61f);
  EXPECT_EQ(Value(73), 0) << "no incentive section: yearly";
  EXPECT_EQ(customer.PREPFOR.text, "Anna Nowak");
  // Windows-1252 has no ł, Ł or ź, so this name comes out right only if the reader does not take
  // the file for Windows-1252.
  EXPECT_EQ(customer.Companyfor.text, "Zakład Łódź");
  EXPECT_EQ(customer.AddressFor.text, "");
}

// One load of kHeader plus some lines: the answers to queue for it, and the result, boxes and
// value that must come out.
struct MessageCase {
  const char* name;
  std::string lines;
  // Used in order, one for each box. A box with no answer left counts as OK, as the cases with an
  // empty list show by going on.
  std::vector<MessageAnswer> answers;
  bool result;
  std::vector<std::pair<MessageKind, std::string>> messages;
  // Parameter 1 after the load. It is set to 24 before each case, so 24 means that no value from
  // the file was stored.
  float parameter1;
};

TEST_F(ProjectFileReadTest, ParameterLinesAskAndGoOnOrStop) {
  const auto error = MessageKind::Error;
  const auto confirmation = MessageKind::Confirmation;
  const MessageCase cases[] = {
      {"out of range, OK",
       "P001=A1-01=30;\r\nP002=A1-02=3;\r\n",
       {},
       true,
       {{error, "Parameter A1-01 out of range !"}},
       24},
      {"position beyond the table",
       "P999=A1-01=5;\r\n",
       {},
       true,
       {{confirmation, "Line/Parameter # out of range !"}},
       24},
      {"exponent", "P001=A1-01=1.5E3;\r\n", {}, true, {{confirmation, "Error in line : 8 !"}}, 24},
      {"nine digits", "P001=A1-09=123456789;\r\n", {}, true, {{confirmation, "Error in line : 8 !"}}, 24},
      {"letters for the position", "PA1B=A1-01=5;\r\n", {}, true, {{confirmation, "Error in line : 8 !"}}, 24},
      {"code without an entry", "P001=A1-90=5;\r\n", {}, true, {{error, "Parameter A1-90 does not match !"}}, 24},
      {"in range", "P001=A1-01=5;\r\n", {}, true, {}, 5},
      {"lines in any order", "P002=A1-02=3;\r\nP001=A1-01=6;\r\n", {}, true, {}, 6},
      {"cancel ends the read",
       "P001=A1-01=30;\r\nP002=A1-02=3;\r\n",
       {MessageAnswer::Cancel},
       false,
       {{error, "Parameter A1-01 out of range !"}},
       24},
      {"cancel on a later line loses the earlier ones",
       "P001=A1-01=5;\r\nP002=A1-02=x;\r\n",
       {MessageAnswer::Cancel},
       false,
       {{confirmation, "Error in line : 9 !"}},
       24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake.dialogs.messages.clear();
    fake.dialogs.answers.assign(c.answers.begin(), c.answers.end());
    // A good load changes the value: the case before the first Cancel leaves 6, which would
    // otherwise show up where 24 is expected.
    parameters.Entry(1)->value = 24;
    EXPECT_EQ(Load(kHeader + c.lines), c.result);
    std::vector<std::pair<MessageKind, std::string>> shown;
    for (const auto& message : fake.dialogs.messages) shown.emplace_back(message.kind, message.text);
    EXPECT_EQ(shown, c.messages);
    for (const auto& message : fake.dialogs.messages) EXPECT_EQ(message.buttons, MessageButtons::OkCancel);
    EXPECT_EQ(Value(1), c.parameter1);
  }
}

// The parameters newer than the first 79 (the real-system terms, the installed control and the
// money over the drive's life) are written only when not at their defaults: a file without their
// lines, or with a value the reader refuses, opens with the default, whatever the project open
// before held.
TEST_F(ProjectFileReadTest, TheNewerParametersReadAsTheirDefaultsUnlessTheFileHoldsGoodOnes) {
  struct Case {
    const char* name;
    std::string lines;
    int parameter;
    float value;
    std::vector<std::string> messages;
  };
  // Some limits are tried on both sides: the installed control keeps 6 and refuses 7, the discount
  // rate keeps 30 and refuses 30.5. The shut-off head has a gap in its range: 0 and 105 are
  // accepted, but 100 is refused. A refused value gives the default and one box, and the load
  // still succeeds because no Cancel is queued.
  const Case cases[] = {
      {"motor load held", "P080=A1-80=80;\r\n", 80, 80, {}},
      {"motor load missing", "P001=A1-01=12;\r\n", 80, 100, {}},
      {"motor load below its limit", "P080=A1-80=5;\r\n", 80, 100, {"Parameter A1-80 out of range !"}},
      {"minimum speed held", "P081=A1-81=25;\r\n", 81, 25, {}},
      {"minimum speed missing", "P001=A1-01=12;\r\n", 81, 0, {}},
      {"minimum speed above its limit", "P081=A1-81=85;\r\n", 81, 0, {"Parameter A1-81 out of range !"}},
      {"shut-off head held", "P082=A1-82=125;\r\n", 82, 125, {}},
      {"shut-off head at its lowest", "P082=A1-82=105;\r\n", 82, 105, {}},
      {"shut-off head of none", "P082=A1-82=0;\r\n", 82, 0, {}},
      {"shut-off head missing", "P001=A1-01=12;\r\n", 82, 0, {}},
      {"shut-off head below a pump's", "P082=A1-82=100;\r\n", 82, 0, {"Parameter A1-82 out of range !"}},
      {"shut-off head above its limit", "P082=A1-82=301;\r\n", 82, 0, {"Parameter A1-82 out of range !"}},
      {"installed control held", "P083=A1-83=3;\r\n", 83, 3, {}},
      {"installed control at its limit", "P083=A1-83=6;\r\n", 83, 6, {}},
      {"installed control missing", "P001=A1-01=12;\r\n", 83, 0, {}},
      {"installed control above its limit", "P083=A1-83=7;\r\n", 83, 0, {"Parameter A1-83 out of range !"}},
      {"installed control below its limit", "P083=A1-83=-1;\r\n", 83, 0, {"Parameter A1-83 out of range !"}},
      {"life held", "P084=A1-84=15;\r\n", 84, 15, {}},
      {"life at its shortest", "P084=A1-84=1;\r\n", 84, 1, {}},
      {"life at its limit", "P084=A1-84=40;\r\n", 84, 40, {}},
      {"life missing", "P001=A1-01=12;\r\n", 84, 0, {}},
      {"life shorter than a year", "P084=A1-84=0.5;\r\n", 84, 0, {"Parameter A1-84 out of range !"}},
      {"life above its limit", "P084=A1-84=41;\r\n", 84, 0, {"Parameter A1-84 out of range !"}},
      {"discount rate held", "P085=A1-85=7.5;\r\n", 85, 7.5f, {}},
      {"discount rate at its limit", "P085=A1-85=30;\r\n", 85, 30, {}},
      {"discount rate missing", "P001=A1-01=12;\r\n", 85, 0, {}},
      {"discount rate above its limit", "P085=A1-85=30.5;\r\n", 85, 0, {"Parameter A1-85 out of range !"}},
      {"price rise held", "P086=A1-86=2.5;\r\n", 86, 2.5f, {}},
      {"price rise missing", "P001=A1-01=12;\r\n", 86, 0, {}},
      {"price rise above its limit", "P086=A1-86=21;\r\n", 86, 0, {"Parameter A1-86 out of range !"}},
      {"price rise below its limit", "P086=A1-86=-1;\r\n", 86, 0, {"Parameter A1-86 out of range !"}},
  };
  // Values unlike the defaults, put straight into the entries without passing the reader's range
  // check. Parameter 80 starts at 110: a file without its line must give 100, and so must one with
  // the refused 5, so a leftover 110 fails the case.
  const std::pair<int, float> openBefore[] = {{80, 110}, {81, 110}, {82, 110}, {83, 2}, {84, 20}, {85, 5}, {86, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.dialogs.messages.clear();
    // Set again for each case, since the load before it has already replaced them.
    for (const auto& [number, value] : openBefore) parameters.Entry(number)->value = value;
    EXPECT_TRUE(Load(kHeader + c.lines));
    EXPECT_EQ(Value(c.parameter), c.value);
    EXPECT_EQ(MessageTexts(), c.messages);
  }
}

// The static share's line is written only when it is not 0: a file without it, or with a value
// the reader refuses, opens with 0, whatever the project open before held.
TEST_F(ProjectFileReadTest, TheStaticShareReadsAsZeroUnlessTheFileHoldsAGoodOne) {
  struct Case {
    const char* name;
    std::string lines;
    float share;
    std::vector<std::string> messages;
  };
  // The line with 3x is dropped whole: the share ends at 0, not at the 3 in front of the letter
  // and not at the 40 held before. The limit itself, 90, is kept, while 95 brings the range box.
  const Case cases[] = {
      {"held", "P079=A1-79=30;\r\n", 30, {}},
      {"at its limit", "P079=A1-79=90;\r\n", 90, {}},
      {"no line", "P001=A1-01=12;\r\n", 0, {}},
      {"above the limit", "P079=A1-79=95;\r\n", 0, {"Parameter A1-79 out of range !"}},
      {"malformed", "P079=A1-79=3x;\r\n", 0, {"Error in line : 8 !"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.dialogs.messages.clear();
    parameters.Entry(79)->value = 40;  // the project open before
    EXPECT_TRUE(Load(kHeader + c.lines));
    EXPECT_EQ(Value(79), c.share);
    EXPECT_EQ(MessageTexts(), c.messages);
  }
}

TEST_F(ProjectFileReadTest, AMalformedLineBeeps) {
  Load(kHeader + "P001=A1-01=1.5E3;\r\n");
  // Each test gets a fresh fixture, so nothing else has beeped: one malformed line, one beep.
  EXPECT_EQ(fake.dialogs.beeps, 1);
}

TEST_F(ProjectFileReadTest, ADamagedFileAsksForEachFaultyLine) {
  // Only the load read runs here. No answers are queued, so the five boxes count as OK and the
  // result is true in spite of them.
  EXPECT_TRUE(file.ReadProjectFile(DataFile("project_damaged.BFV"), ReadMode::Load));
  const std::vector<std::string> expected = {"Parameter A1-01 out of range !", "Error in line : 9 !",
                                             "Parameter A1-80 out of range !", "Line/Parameter # out of range !",
                                             "Error in line : 12 !"};
  EXPECT_EQ(MessageTexts(), expected);
  EXPECT_EQ(Value(1), 24);
  // Good lines between the faulty ones are still stored: parameter 4 goes from 10, its value
  // before a load, to 20.
  EXPECT_EQ(Value(4), 20);
}

TEST_F(ProjectFileReadTest, ATestReadOnlyChecksTheStructure) {
  ASSERT_TRUE(file.ReadProjectFile(DataFile("project_damaged.BFV"), ReadMode::Test));
  // Of the five boxes the load read shows for this file, the test read shows the two for malformed
  // lines. Ranges and positions are left to the load read.
  const std::vector<std::string> expected = {"Error in line : 9 !", "Error in line : 12 !"};
  EXPECT_EQ(MessageTexts(), expected);
  EXPECT_EQ(Value(4), 10) << "a test read stores no value";
  EXPECT_TRUE(fake.registry.keys.empty());
}

TEST_F(ProjectFileReadTest, AFileWithoutPowerAndCurrencyIsNotLoaded) {
  // This text and the application code below are marks set before the read; they must still be
  // there after it fails.
  customer.PREPFOR.text = "kept";
  state.FileApplicationCode = ApplicationCode::Pump;
  EXPECT_FALSE(file.ReadProjectFile(DataFile("project_no_power_currency.BFV"), ReadMode::Load));
  // The read does not stop at the first missing section, so one open reports both.
  const std::vector<std::string> expected = {"Power Mode Information is Missing! Unable to load this file.",
                                             "Currency Mode Information is Missing! Unable to load this file."};
  EXPECT_EQ(MessageTexts(), expected);
  for (const auto& message : fake.dialogs.messages) {
    EXPECT_EQ(message.kind, MessageKind::Error);
    // OK is the only button: unlike a faulty parameter line, a missing section cannot be passed
    // over.
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
  }
  EXPECT_EQ(state.FileApplicationCode, ApplicationCode::Pump) << "nothing of a failed read is applied";
  EXPECT_EQ(customer.PREPFOR.text, "kept");
}

TEST_F(ProjectFileReadTest, ACancelledReadChangesNothing) {
  const ProjectState before = state;
  customer.PREPFOR.text = "kept";
  // The answer goes to the box for P002=A1-02=99. By then the read has passed PUMP, KW, currency
  // 0, an information line and a good P001, yet none of it may show, so what is read has to be
  // held back until the read has succeeded.
  fake.dialogs.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(
      Load("[APPLICATION]\r\nPUMP\r\n[POWER]\r\nKW\r\n[CURRENCY MODE]\r\n0\r\n[INFO]\r\nnew\r\n"
           "[DATA ENERGY SAVER]\r\nP001=A1-01=5;\r\nP002=A1-02=99;\r\n"));
  EXPECT_EQ(Value(1), 24);
  EXPECT_EQ(state.FileApplicationCode, before.FileApplicationCode);
  EXPECT_EQ(state.PowerUnitsKW, before.PowerUnitsKW);
  EXPECT_EQ(state.CurrencyMode, before.CurrencyMode);
  EXPECT_EQ(state.CustomTitle1Text, before.CustomTitle1Text);
  EXPECT_EQ(customer.PREPFOR.text, "kept");
  EXPECT_TRUE(fake.registry.keys.empty());
}

TEST_F(ProjectFileReadTest, InformationLinesAreCutAndCounted) {
  std::string info = "[INFO]\r\n" + std::string(70, 'x') + "\r\n";
  for (int line = 2; line <= 15; ++line) info += "line " + std::to_string(line) + "\r\n";
  // The information section stands in front of the others here, which the reader must accept.
  ASSERT_TRUE(Load(info + kHeader));
  EXPECT_EQ(customer.PREPFOR.text, std::string(60, 'x'));
  EXPECT_EQ(customer.PROJECTNAME.text, "line 10");
  EXPECT_EQ(state.CustomTitle1Text, "line 11");
  EXPECT_EQ(state.CustomTitle2Text, "line 12") << "the lines after the custom titles are kept by no one";
}

// Earlier saves wrote the year with two digits, saves now with four: a file of either kind opens.
TEST_F(ProjectFileReadTest, ADateWithATwoOrFourDigitYearOpens) {
  // The empty string leaves the DATE line without a date, which must not bring a box either.
  for (const char* date : {"1/3/27", "12/30/2026", "03.01.2027", ""}) {
    SCOPED_TRACE(date);
    fake.dialogs.messages.clear();
    EXPECT_TRUE(
        Load(std::string("[FILE INFO]\r\nFILE TYPE  : BRENNIVALDATRONICS ENERGY FILE 1.03.00\r\nDATE       : ") + date +
             "\r\n" + kHeader + "P001=A1-01=16;\r\n"));
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(Value(1), 16);
  }
}

TEST_F(ProjectFileReadTest, ACoolingTowerFileLoads) {
  // There is no [DATA ENERGY SAVER] section: application, power and currency are enough for a load
  // to succeed.
  EXPECT_TRUE(Load("[APPLICATION]\r\nCOOLING TOWER\r\n[POWER]\r\nHP\r\n[CURRENCY MODE]\r\n1\r\n"));
  EXPECT_EQ(state.FileApplicationCode, ApplicationCode::CoolingTower);
}

TEST_F(ProjectFileReadTest, BadBytesGiveTheReadersMessagesAndNoCrash) {
  // The standard fixes the output of mt19937 for a given seed, so the binary case has the same
  // bytes on each run and a failure can be repeated.
  std::mt19937 random(7);
  std::string binary(64 * 1024, '\0');
  for (char& byte : binary) byte = static_cast<char>(random());
  // In the order the boxes appear. The pair missingAll, missingAll + 3 in the cases builds a list
  // of all three.
  const std::string missingAll[] = {"Application Information is Missing! Unable to load this file.",
                                    "Power Mode Information is Missing! Unable to load this file.",
                                    "Currency Mode Information is Missing! Unable to load this file."};
  // Text far along a line does not count: [POWER] after 10,000 spaces is reported missing, while a
  // header on the line after 10,000 characters is found. The NUL case passes its length, 54,
  // because the string would otherwise end at the NUL after the F. Its keyword is then not FAN,
  // and only the application is reported missing.
  const struct {
    const char* name;
    std::string bytes;
    bool result;
    std::vector<std::string> messages;
  } cases[] = {
      {"empty", "", false, {missingAll, missingAll + 3}},
      {"binary", binary, false, {missingAll, missingAll + 3}},
      {"carriage returns only", std::string(5000, '\r'), false, {missingAll, missingAll + 3}},
      {"a line of 10,000 characters", kHeader + std::string(10000, 'P') + "\r\n", true, {}},
      {"a header after a long line", std::string(10000, 'y') + "\r\n" + kHeader, true, {}},
      {"a header past the 60th character",
       std::string(10000, ' ') + "[POWER]\r\nKW\r\n",
       false,
       {missingAll, missingAll + 3}},
      {"NUL bytes in a keyword",
       std::string("[APPLICATION]\r\nF\0AN\r\n[POWER]\r\nKW\r\n[CURRENCY MODE]\r\n1\r\n", 54),
       false,
       {missingAll[0]}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake.dialogs.messages.clear();
    EXPECT_EQ(Load(c.bytes), c.result);
    EXPECT_EQ(MessageTexts(), c.messages);
  }
}

TEST_F(ProjectFileReadTest, AVeryLargeFileIsReadLineByLine) {
  const std::string path = TempFile("large.BFV");
  {
    // The stream lives in its own block, so it is flushed and closed before the file's size is
    // taken and the file is read.
    std::ofstream out(path, std::ios::binary);
    out << kHeader;
    // 14 characters, 1010 spaces and CR LF make 1026 bytes; 102,400 such lines come to
    // 105,062,400, just over the 104,857,600 asked for below. Neither the spaces after the
    // semicolon nor the repeats of P001 may bring a box.
    const std::string filler = "P001=A1-01=12;" + std::string(1010, ' ') + "\r\n";
    for (int i = 0; i < 100 * 1024; ++i) out << filler;
  }
  ASSERT_GE(std::filesystem::file_size(path), 100u * 1024 * 1024);
  EXPECT_TRUE(file.ReadProjectFile(path, ReadMode::Load));
  EXPECT_TRUE(fake.dialogs.messages.empty());
  EXPECT_EQ(Value(1), 12);
}

// A file takes one read when it still has the size it had when it was opened; one that grew or
// shrank since is read to its new end all the same, a small file and one of several pieces alike.
TEST_F(ProjectFileReadTest, AFileThatChangedSizeSinceItWasOpenedIsReadToItsEnd) {
  std::ifstream in(DataFile("estimate_worked_example.BFV"), std::ios::binary);
  const std::string small{std::istreambuf_iterator<char>(in), {}};
  // The info lines after the customer texts and the titles are read and kept by no one.
  std::string large = small;
  while (large.size() < 200 * 1024) large += "A line of notes that no one reads again.\r\n";
  for (const std::string& bytes : {small, large}) {
    const std::string path = TempFile("changing.BFV");
    WriteBytes(path, bytes);
    // A size below the true one stands for a file that grew after it was opened, a larger one for
    // a file that shrank, and the true size for a file left alone.
    for (const std::uintmax_t said : {std::uintmax_t{0}, std::uintmax_t{1000}, bytes.size() - 1, bytes.size(),
                                      bytes.size() + 1, bytes.size() + 100000}) {
      SCOPED_TRACE(std::to_string(bytes.size()) + " bytes, opened at " + std::to_string(said));
      FileToRead opened = OpenToRead(path);
      ASSERT_TRUE(opened.file);
      opened.size = said;
      // New for each size, so no text can be left over from the run before.
      Project project;
      std::string seen;
      // Calls ProjectFile directly, because the recorded size has to be changed between opening
      // and reading. The callback copies the pieces it is handed; joined, they must equal the
      // file, so none may be lost, doubled or out of order.
      ASSERT_TRUE(
          ProjectFile(state, fake.platform).ReadCheckedProjectFile(opened, path, project, [&](std::string_view piece) {
            seen += piece;
          }));
      EXPECT_EQ(seen.size(), bytes.size());
      // EXPECT_TRUE keeps a failure short, where EXPECT_EQ would print both strings, over 200 KB
      // each for the large file.
      EXPECT_TRUE(seen == bytes);
      EXPECT_EQ(project.customer.projectName, "Boiler house fan");
      EXPECT_EQ(project.custom2.title, "Custom Control 2");
    }
  }
}

TEST_F(ProjectFileReadTest, FilesThatCannotBeReadShowTheSystemsText) {
  // Error number 2 is ENOENT, no such file. The missing file gives a Warning with the system's
  // text, the folder an Error with the reader's own.
  const struct {
    const char* name;
    std::string path;
    std::string text;
    MessageKind kind;
  } cases[] = {
      {"missing", TempFile("missing.BFV"), "System error 2", MessageKind::Warning},
      {"a folder", folder.string(), folder.string() + " is not a project file: it is a folder. Nothing was read.",
       MessageKind::Error},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake.dialogs.messages.clear();
    EXPECT_FALSE(file.ReadProjectFile(c.path, ReadMode::Load));
    // Stops the test if there is no box, since the next lines index the first one.
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].kind, c.kind);
    EXPECT_EQ(fake.dialogs.messages[0].text, c.text);
  }
}

TEST_F(ProjectFileReadTest, TheCurrencyOfTheFileSetsSymbolSubunitAndButton) {
  const struct {
    const char* mode;
    const char* symbol;
    const char* subunit;
    // The one button of the four that must be checked after the load.
    RadioButton TMULTIP::*button;
  } cases[] = {{"0", "€", "Cents", &TMULTIP::CUR001},
               {"1", "$", "Cents", &TMULTIP::CUR002},
               {"2", "£", "Pence", &TMULTIP::CUR003},
               {"3", "Kr", "Kr/100", &TMULTIP::CUR004}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // The custom currency Kr is in the file in all four cases, yet it is used only for mode 3,
    // which also makes the subunit Kr/100 from it.
    ASSERT_TRUE(
        Load(std::string("[APPLICATION]\r\nFAN\r\n[POWER]\r\nHP\r\n[CUSTOM CURRENCY]\r\nKr\r\n[CURRENCY MODE]\r\n") +
             c.mode + "\r\n"));
    EXPECT_EQ(state.CurrencySymbol, c.symbol);
    EXPECT_EQ(state.CurrencySubunit, c.subunit);
    // Looks at all four buttons, so the one from the case before must have been cleared: after
    // mode 1, CUR002 is checked and CUR001 no longer is.
    for (auto button : {&TMULTIP::CUR001, &TMULTIP::CUR002, &TMULTIP::CUR003, &TMULTIP::CUR004}) {
      EXPECT_EQ((setup.*button).checked, button == c.button);
    }
    // The registry gets the same mode digit that the file holds.
    EXPECT_EQ(Stored("CS"), c.mode);
  }
}

}  // namespace
}  // namespace fvx::test
