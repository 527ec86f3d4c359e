#include "core/projectfile/ProjectFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

#include "core/analysis/FanFormCustomerPage.h"
#include "core/files/AtomicFile.h"
#include "core/files/OsError.h"
#include "core/parameters/BuiltInParameters.h"
#include "core/parameters/ParameterTable.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Platform.h"
#include "core/platform/System.h"
#include "core/projectfile/FileToRead.h"
#include "core/projectfile/ProjectFileContents.h"
#include "core/projectfile/ProjectFileEncoding.h"
#include "core/projectfile/ProjectFileReader.h"
#include "core/projectfile/ProjectFileWriter.h"
#include "core/settings/StoredSetting.h"
#include "core/setup/SetCurrencyMode.h"
#include "core/setup/TMULTIP.h"
#include "core/state/ProjectState.h"
#include "core/text/LineSplitter.h"
#include "core/text/TTranslationFormTexts.h"

namespace fvx {
namespace {

// Lines are read into a buffer of 60 characters; the rest of a longer line is skipped. A
// character takes at most 4 bytes, and 3 more let a cut character be recognised as one.
constexpr std::size_t kLineCharacters = 60;
constexpr std::size_t kLineBytes = 4 * kLineCharacters + 3;
constexpr std::size_t kChunkBytes = 64 * 1024;
// A file that says it is empty may have grown since, or be one whose size the system does not know.
constexpr std::size_t kLeastChunkBytes = 4 * 1024;
constexpr int kIncentiveKindParameter = 73;

int LastError() { return errno != 0 ? errno : EIO; }

// A file that lacks the line of a newer parameter was saved with its default: the read starts
// from the defaults of those parameters, not from the values of the project open before.
void ResetNewerParameters(ParameterTable& table) {
  const auto builtIn = BuiltInParameters();
  for (int number = 1; number <= static_cast<int>(builtIn.size()); ++number) {
    ParameterEntry* entry = table.Entry(number);
    if (entry != nullptr && WrittenOnlyWhenSet(entry->listNumber)) entry->value = builtIn[number - 1].defaultValue;
  }
}

// The file opened for reading; not open once the box saying why has been shown.
FileToRead OpenForRead(const std::string& path, Platform& platform) {
  FileToRead opened = OpenToRead(path);
  std::string reason = NotAProjectFile(opened.type);
  if (reason.empty() && opened.file) reason = NotProjectText(opened.file);
  if (!reason.empty()) {
    opened.file = FileDescriptor();
    platform.dialogs.Message(MessageKind::Error, path + " is not a project file: " + reason + ". Nothing was read.",
                             MessageButtons::Ok);
  } else if (!opened.file) {
    ShowOsError(platform.dialogs, platform.system, opened.openError);
  }
  return opened;
}

// Hands the open file's bytes to the splitter, then closes it. The buffer is sized from what the
// look at the file said, so a project file takes one read; a larger file is read in pieces, and
// one that grew since is still read to its end.
auto FileFeed(FileToRead& opened) {
  return [&opened](LineSplitter& splitter, auto& sink) {
    const std::size_t size = std::clamp<std::uintmax_t>(opened.size, kLeastChunkBytes, kChunkBytes);
    const std::unique_ptr<char[]> buffer(new char[size]);
    for (;;) {
      errno = 0;
      const ssize_t count = ::read(opened.file.get(), buffer.get(), size);
      if (count < 0) return LastError();
      if (count == 0) break;
      if (!splitter.Feed({buffer.get(), static_cast<std::size_t>(count)}, sink)) return 0;
    }
    splitter.Finish(sink);
    return opened.file.Close();
  };
}

auto BytesFeed(std::string_view bytes) {
  return [bytes](LineSplitter& splitter, auto& sink) {
    if (splitter.Feed(bytes, sink)) splitter.Finish(sink);
    return 0;
  };
}

}  // namespace

ProjectFile::ProjectFile(ProjectState& state, FanFormCustomerPage& customer, TMULTIP& setup, Platform& platform)
    : state_(state), customer_(customer), setup_(setup), platform_(platform) {}

bool ProjectFile::WriteProjectFile(const ParameterTable& table, const std::string& path) {
  ProjectInfoTexts info;
  const auto fields = customer_.CustomerFields();
  for (std::size_t i = 0; i < fields.size(); ++i) info[i] = fields[i]->text;
  info[10] = setup_.CustomTitle1.text;
  info[11] = setup_.CustomTitle2.text;
  const std::string text = ProjectFileText(table, state_, info, platform_.system.ShortDate());
  if (const int error = ReplaceFileContents(path, EncodeFileText(text)); error != 0) {
    platform_.dialogs.Message(MessageKind::Warning,
                              "The project could not be saved to " + path + ": " + platform_.system.ErrorText(error),
                              MessageButtons::Ok);
    return false;
  }
  platform_.dialogs.Message(MessageKind::Information, TTranslationFormTexts().Text(translation_texts::kEstimationSaved),
                            MessageButtons::Ok);
  return true;
}

bool ProjectFile::ReadProjectFile(const std::string& path, ParameterTable& table, ReadMode mode) {
  FileToRead file = OpenForRead(path, platform_);
  return file.file && Read(table, mode, FileFeed(file));
}

bool ProjectFile::ReadProjectBytes(std::string_view bytes, ParameterTable& table, ReadMode mode) {
  return Read(table, mode, BytesFeed(bytes));
}

bool ProjectFile::ReadCheckedProjectFile(const std::string& path, ParameterTable& checkTable, ParameterTable& table) {
  FileToRead file = OpenForRead(path, platform_);
  return file.file &&
         ReadChecked(checkTable, table, FileFeed(file), [&] { return ReadProjectFile(path, table, ReadMode::Load); });
}

bool ProjectFile::ReadCheckedProjectBytes(std::string_view bytes, ParameterTable& checkTable, ParameterTable& table) {
  return ReadChecked(checkTable, table, BytesFeed(bytes),
                     [&] { return ReadProjectBytes(bytes, table, ReadMode::Load); });
}

template <typename Feed>
bool ProjectFile::Gather(ProjectFileReader& reader, Feed feed) {
  bool cancelled = false;
  LineSplitter splitter(kLineBytes);
  std::string decoded;
  auto sink = [&](std::string_view bytes, bool cut) {
    cancelled = !reader.Line(DecodeFileLine(bytes, cut, kLineCharacters, decoded));
    return !cancelled;
  };
  if (ShowOsError(platform_.dialogs, platform_.system, feed(splitter, sink))) return false;
  // A Cancel on the last line ends the read as one on any other line does.
  return !cancelled && reader.Complete();
}

ParameterTable ProjectFile::LoadCopy(const ParameterTable& table) {
  ParameterTable copy = table;
  ResetNewerParameters(copy);
  return copy;
}

template <typename Feed>
bool ProjectFile::Read(ParameterTable& table, ReadMode mode, Feed feed) {
  ProjectFileContents contents(state_);
  // A test read stores no value, so only a load read needs a copy to apply whole at the end.
  std::optional<ParameterTable> copy;
  if (mode == ReadMode::Load) copy = LoadCopy(table);
  ParameterTable& read = copy ? *copy : table;
  ProjectFileReader reader(contents, read, state_.ParameterCount, mode, platform_.dialogs);
  if (!Gather(reader, feed)) return false;
  Apply(contents, table, read, mode);
  return true;
}

template <typename Feed, typename ReadAgain>
bool ProjectFile::ReadChecked(ParameterTable& checkTable, ParameterTable& table, Feed feed, ReadAgain readAgain) {
  ProjectFileContents contents(state_);
  ProjectFileReader check(contents, checkTable, state_.ParameterCount, ReadMode::Test, platform_.dialogs);
  check.KeepParameterLines();
  if (!Gather(check, feed)) return false;
  const std::vector<KeptParameterLine>* kept = check.KeptLines();
  if (!kept) return readAgain();
  // The test read found every section, so the load read of the same lines gathers the same
  // contents and lacks none of them.
  ParameterTable read = LoadCopy(table);
  ProjectFileReader load(contents, read, state_.ParameterCount, ReadMode::Load, platform_.dialogs);
  if (!load.Replay(*kept)) return false;
  Apply(contents, table, read, ReadMode::Load);
  return true;
}

void ProjectFile::Apply(const ProjectFileContents& contents, ParameterTable& table, const ParameterTable& read,
                        ReadMode mode) {
  // A test read only checks: were the load read after it cancelled or failed, nothing of the
  // file would be in effect.
  if (mode == ReadMode::Test) return;
  contents.ApplyTo(state_);
  table = read;
  const auto fields = customer_.CustomerFields();
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->text = state_.InfoLines[i].str();
  state_.CustomTitle1Text = state_.InfoLines[10].str();
  state_.CustomTitle2Text = state_.InfoLines[11].str();
  // The titles are written back from the setup's fields, so they show the loaded ones too.
  setup_.CustomTitle1.text = state_.CustomTitle1Text.str();
  setup_.CustomTitle2.text = state_.CustomTitle2Text.str();
  ApplyCurrency();
  setup_.KW.checked = state_.PowerUnitsKW;
  setup_.HP.checked = !state_.PowerUnitsKW;
  setup_.REGIST.OpenSection();
  Write(setup_.REGIST, setting::PowerUnitsKW, state_.PowerUnitsKW);
  Write(setup_.REGIST, setting::CurrencyMode, static_cast<int>(state_.CurrencyMode));
  Write(setup_.REGIST, setting::CustomCurrency, state_.CustomCurrency.str());
  setup_.REGIST.EndSection();
  if (!contents.incentiveFound) {
    if (ParameterEntry* kind = table.Entry(kIncentiveKindParameter)) kind->value = 0;
  }
}

void ProjectFile::ApplyCurrency() {
  RadioButton* const buttons[] = {&setup_.CUR001, &setup_.CUR002, &setup_.CUR003, &setup_.CUR004};
  for (RadioButton* button : buttons) button->checked = false;
  buttons[static_cast<int>(state_.CurrencyMode)]->checked = true;
  SetCurrencyMode(state_, state_.CurrencyMode, state_.CustomCurrency.str());
  if (setup_.CUR004.checked) setup_.CURRCUSTOM.text = state_.CustomCurrency.str();
}

}  // namespace fvx
