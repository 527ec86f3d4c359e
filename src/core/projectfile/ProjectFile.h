#pragma once
// Saving and opening a project (".BFV") as a Project: the file is written whole or not at all,
// and a read gives its project only when it succeeded, so a damaged or cancelled file changes
// nothing.
#include <functional>
#include <string>
#include <string_view>

#include "core/projectfile/ReadMode.h"

namespace fvx {

struct Project;
struct FileToRead;
struct ProjectState;
struct Platform;
class Dialogs;
class System;
class ProjectFileReader;

// Is handed the bytes of a file as they are read, piece by piece, in order.
using BytesSeen = std::function<void(std::string_view)>;

class ProjectFile {
 public:
  // `state` gives the file's signature and version and the number of parameters.
  ProjectFile(const ProjectState& state, Platform& platform);
  // The same over the only services a project file needs: its boxes and the system's texts.
  ProjectFile(const ProjectState& state, Dialogs& dialogs, const System& system);

  // Writes `project`; "Estimation Saved!" on success (none for a cooling tower, which has no
  // estimation), the system's text on failure (the previous file then stays as it was).
  bool WriteProjectFile(const Project& project, const std::string& path);
  // A test read checks the structure and changes nothing; a load read that succeeds makes
  // `project` the file's, starting from `project` for what the file leaves out.
  bool ReadProjectFile(const std::string& path, Project& project, ReadMode mode);
  // The same as ReadProjectFile over a file's bytes.
  bool ReadProjectBytes(std::string_view bytes, Project& project, ReadMode mode);
  // A test read and, when it succeeds, a load read, as opening a project does, with the same
  // boxes in the same order; the file is read and parsed once for both, so both also see the
  // same bytes.
  bool ReadCheckedProjectFile(const std::string& path, Project& project);
  // The same from `opened`, the file at `path` opened already; `seen`, when given, is handed the
  // bytes as this read reads them, all of them when it succeeds.
  bool ReadCheckedProjectFile(FileToRead& opened, const std::string& path, Project& project,
                              const BytesSeen& seen = {});
  // The same as ReadCheckedProjectFile over a file's bytes.
  bool ReadCheckedProjectBytes(std::string_view bytes, Project& project);

 private:
  // `feed` hands the file's bytes to the splitter it is given in chunks and answers the
  // system's error number (0 when all went well). True when every line was read and the file
  // had every required section.
  template <typename Feed>
  bool Gather(ProjectFileReader& reader, Feed feed);
  template <typename Feed>
  bool Read(Project& project, ReadMode mode, Feed feed);
  // `readAgain` is the load read from the file itself, for a file too large to keep.
  template <typename Feed, typename ReadAgain>
  bool ReadChecked(Project& project, Feed feed, ReadAgain readAgain);

  const ProjectState& state_;
  Dialogs& dialogs_;
  const System& system_;
};

}  // namespace fvx
