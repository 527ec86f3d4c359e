#pragma once
// Saving and opening a project (".BFV"): the file is written whole or not at all, and a read is
// applied only when it succeeded, so a damaged or cancelled file changes nothing.
#include <string>
#include <string_view>

#include "core/projectfile/ReadMode.h"

namespace fvx {

struct FanFormCustomerPage;
class TMULTIP;
class ParameterTable;
struct ProjectState;
struct Platform;
struct ProjectFileContents;
class ProjectFileReader;

class ProjectFile {
 public:
  // `customer` holds the wizard's customer fields, `setup` the setup dialog's custom titles,
  // power and currency choices and its settings component.
  ProjectFile(ProjectState& state, FanFormCustomerPage& customer, TMULTIP& setup, Platform& platform);

  // Writes the project with `table`'s values; "Estimation Saved!" on success, the system's text
  // on failure (the previous file then stays as it was).
  bool WriteProjectFile(const ParameterTable& table, const std::string& path);
  // A test read checks the structure and changes nothing; a load read that succeeds sets the
  // file's shared-state members, stores the parameter values in `table` and puts the file into
  // the wizard and the setup.
  bool ReadProjectFile(const std::string& path, ParameterTable& table, ReadMode mode);
  // The same as ReadProjectFile over a file's bytes.
  bool ReadProjectBytes(std::string_view bytes, ParameterTable& table, ReadMode mode);
  // A test read into `checkTable` and, when it succeeds, a load read into `table`, as opening a
  // project does, with the same boxes in the same order; the file is read and parsed once for
  // both, so both also see the same bytes.
  bool ReadCheckedProjectFile(const std::string& path, ParameterTable& checkTable, ParameterTable& table);
  // The same as ReadCheckedProjectFile over a file's bytes.
  bool ReadCheckedProjectBytes(std::string_view bytes, ParameterTable& checkTable, ParameterTable& table);

 private:
  // `feed` hands the file's bytes to the splitter it is given in chunks and answers the
  // system's error number (0 when all went well). True when every line was read and the file
  // had every required section.
  template <typename Feed>
  bool Gather(ProjectFileReader& reader, Feed feed);
  template <typename Feed>
  bool Read(ParameterTable& table, ReadMode mode, Feed feed);
  // `readAgain` is the load read from the file itself, for a file too large to keep.
  template <typename Feed, typename ReadAgain>
  bool ReadChecked(ParameterTable& checkTable, ParameterTable& table, Feed feed, ReadAgain readAgain);
  // A copy of `table` for a load read to fill.
  static ParameterTable LoadCopy(const ParameterTable& table);
  void Apply(const ProjectFileContents& contents, ParameterTable& table, const ParameterTable& read, ReadMode mode);
  void ApplyCurrency();

  ProjectState& state_;
  FanFormCustomerPage& customer_;
  TMULTIP& setup_;
  Platform& platform_;
};

}  // namespace fvx
