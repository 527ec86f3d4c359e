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

 private:
  // Reads through `feed`, which hands the file's bytes to the splitter it is given in chunks
  // and answers the system's error number (0 when all went well).
  template <typename Feed>
  bool Read(ParameterTable& table, ReadMode mode, Feed feed);
  void Apply(const ProjectFileContents& contents, ParameterTable& table, const ParameterTable& read, ReadMode mode);
  void ApplyCurrency();

  ProjectState& state_;
  FanFormCustomerPage& customer_;
  TMULTIP& setup_;
  Platform& platform_;
};

}  // namespace fvx
