#include "core/projectfile/ProjectFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

#include "core/document/Project.h"
#include "core/files/AtomicFile.h"
#include "core/files/OsError.h"
#include "core/parameters/BuiltInParameters.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Platform.h"
#include "core/platform/System.h"
#include "core/projectfile/FileToRead.h"
#include "core/projectfile/ProjectFileContents.h"
#include "core/projectfile/ProjectFileEncoding.h"
#include "core/projectfile/ProjectFileReader.h"
#include "core/projectfile/ProjectFileWriter.h"
#include "core/state/ProjectState.h"
#include "core/text/LineSplitter.h"
#include "core/text/TTranslationFormTexts.h"

namespace fvx {
namespace {

// Lines are read into a buffer of 60 characters; the rest of a longer line is skipped. A
// character takes at most 4 bytes, and 3 more let a cut character be recognised as one.
constexpr std::size_t kLineCharacters = 60;
constexpr std::size_t kLineBytes = 4 * kLineCharacters + 3;
// The most a read takes at once: a larger file is read in pieces of this size.
constexpr std::size_t kChunkBytes = 64 * 1024;
// A file that says it is empty may have grown since, or be one whose size the system does not know.
constexpr std::size_t kLeastChunkBytes = 4 * 1024;

int LastError() { return errno != 0 ? errno : EIO; }
// What a feed answers for a file it refused, its box shown already.
constexpr int kRefused = -1;

// What a load read starts from. A file that lacks the line of a newer parameter was saved with
// its default: the read starts from the defaults of those parameters, not from the values of the
// project open before.
Project LoadBase(const Project& project) {
  Project base = project;
  const auto builtIn = BuiltInParameters();
  for (int number = 1; number <= static_cast<int>(builtIn.size()); ++number) {
    if (WrittenOnlyWhenSet(number)) builtIn[number - 1].project.set(base, builtIn[number - 1].defaultValue);
  }
  return base;
}

// A file without an incentive section is one of a version that knew only the yearly incentive.
void Finish(ProjectFileContents& contents, Project& project) {
  project = std::move(contents.project);
  if (!contents.incentiveFound) project.incentive.kind = IncentiveKind::Yearly;
}

void RefuseFile(const std::string& path, const std::string& reason, Dialogs& dialogs) {
  dialogs.Message(MessageKind::Error, path + " is not a project file: " + reason + ". Nothing was read.",
                  MessageButtons::Ok);
}

// The file opened for reading; not open once the box saying why has been shown.
FileToRead OpenForRead(const std::string& path, Dialogs& dialogs, const System& system) {
  FileToRead opened = OpenToRead(path);
  if (const std::string reason = NotAProjectFile(opened.type); !reason.empty()) {
    opened.file = FileDescriptor();
    RefuseFile(path, reason, dialogs);
  } else if (!opened.file) {
    ShowOsError(dialogs, system, opened.openError);
  }
  return opened;
}

// Hands the open file's bytes to `seen` and the splitter, then closes it. The buffer has room for
// a byte more than the look at the file said, so a project file takes one read: one that gives
// that size, short of the room it had, met the file's end. A file that shrank or grew since is
// read to its new end, a larger one in pieces, and one whose first bytes are UTF-16 text is
// refused with its box before a line of it is read.
auto FileFeed(FileToRead& opened, const std::string& path, Dialogs& dialogs, const BytesSeen& seen) {
  return [&opened, &path, &dialogs, &seen](LineSplitter& splitter, auto& sink) {
    const std::size_t room = std::clamp<std::uintmax_t>(opened.size + 1, kLeastChunkBytes, kChunkBytes);
    const std::unique_ptr<char[]> buffer(new char[room]);
    std::uintmax_t total = 0;
    for (;;) {
      errno = 0;
      const ssize_t count = ::read(opened.file.get(), buffer.get(), room);
      if (count < 0) return LastError();
      if (count == 0) break;
      const std::string_view bytes(buffer.get(), static_cast<std::size_t>(count));
      if (total == 0) {
        if (const std::string reason = NotProjectText(bytes); !reason.empty()) {
          RefuseFile(path, reason, dialogs);
          return kRefused;
        }
      }
      total += bytes.size();
      if (seen) seen(bytes);
      if (!splitter.Feed(bytes, sink)) return 0;
      if (total == opened.size && bytes.size() < room) break;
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

ProjectFile::ProjectFile(const ProjectState& state, Platform& platform)
    : ProjectFile(state, platform.dialogs, platform.system) {}

ProjectFile::ProjectFile(const ProjectState& state, Dialogs& dialogs, const System& system)
    : state_(state), dialogs_(dialogs), system_(system) {}

bool ProjectFile::WriteProjectFile(const Project& project, const std::string& path) {
  const std::string text = ProjectFileText(project, state_, system_.ShortDate());
  if (const int error = ReplaceFileContents(path, EncodeFileText(text)); error != 0) {
    dialogs_.Message(MessageKind::Warning,
                     "The project could not be saved to " + path + ": " + system_.ErrorText(error), MessageButtons::Ok);
    return false;
  }
  // A cooling tower has no estimation to speak of: the status bar names where it was saved.
  if (project.application != ApplicationCode::CoolingTower) {
    dialogs_.Message(MessageKind::Information, TTranslationFormTexts().Text(translation_texts::kEstimationSaved),
                     MessageButtons::Ok);
  }
  return true;
}

bool ProjectFile::ReadProjectFile(const std::string& path, Project& project, ReadMode mode) {
  FileToRead file = OpenForRead(path, dialogs_, system_);
  return file.file && Read(project, mode, FileFeed(file, path, dialogs_, {}));
}

bool ProjectFile::ReadProjectBytes(std::string_view bytes, Project& project, ReadMode mode) {
  return Read(project, mode, BytesFeed(bytes));
}

bool ProjectFile::ReadCheckedProjectFile(const std::string& path, Project& project) {
  FileToRead file = OpenForRead(path, dialogs_, system_);
  return ReadCheckedProjectFile(file, path, project);
}

bool ProjectFile::ReadCheckedProjectFile(FileToRead& opened, const std::string& path, Project& project,
                                         const BytesSeen& seen) {
  return opened.file && ReadChecked(project, FileFeed(opened, path, dialogs_, seen),
                                    [&] { return ReadProjectFile(path, project, ReadMode::Load); });
}

bool ProjectFile::ReadCheckedProjectBytes(std::string_view bytes, Project& project) {
  return ReadChecked(project, BytesFeed(bytes), [&] { return ReadProjectBytes(bytes, project, ReadMode::Load); });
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
  const int error = feed(splitter, sink);
  if (error == kRefused || ShowOsError(dialogs_, system_, error)) return false;
  // A Cancel on the last line ends the read as one on any other line does.
  return !cancelled && reader.Complete();
}

// A test read only checks: were the load read after it cancelled or failed, nothing of the file
// would be in effect.
template <typename Feed>
bool ProjectFile::Read(Project& project, ReadMode mode, Feed feed) {
  ProjectFileContents contents(mode == ReadMode::Load ? LoadBase(project) : project);
  ProjectFileReader reader(contents, state_.ParameterCount, mode, dialogs_);
  if (!Gather(reader, feed)) return false;
  if (mode == ReadMode::Load) Finish(contents, project);
  return true;
}

template <typename Feed, typename ReadAgain>
bool ProjectFile::ReadChecked(Project& project, Feed feed, ReadAgain readAgain) {
  ProjectFileContents contents(LoadBase(project));
  ProjectFileReader check(contents, state_.ParameterCount, ReadMode::Test, dialogs_);
  check.KeepParameterLines();
  if (!Gather(check, feed)) return false;
  const std::vector<KeptParameterLine>* kept = check.KeptLines();
  if (!kept) return readAgain();
  // The test read found every section, so the load read of the same lines gathers the same
  // contents and lacks none of them.
  ProjectFileReader load(contents, state_.ParameterCount, ReadMode::Load, dialogs_);
  if (!load.Replay(*kept)) return false;
  Finish(contents, project);
  return true;
}

}  // namespace fvx
