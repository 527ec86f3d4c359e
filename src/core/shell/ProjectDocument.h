#pragma once
// The open project: read from its file into a Project and shown in the wizard's and the setup's
// fields, and gathered back from them to be saved. A value whose field still shows what the
// project holds is saved as the project holds it, whatever the field's decimals cut off.
#include <string>
#include <string_view>

#include "core/document/Project.h"
#include "core/projectfile/ProjectFile.h"
#include "core/projectfile/ReadMode.h"

namespace fvx {

struct FanFormCustomerPage;
class TMULTIP;
class ParameterTable;
struct ProjectState;
struct Platform;

// `held` with the choices the shared state holds and the values of the table where they are
// shown otherwise than `held`'s; the customer texts and custom titles stay `held`'s.
Project ProjectAsShown(const Project& held, const ProjectState& state, const ParameterTable& table);

class ProjectDocument {
 public:
  // `table` holds the values the wizard's and the setup's number fields show and store,
  // `customer` the wizard's customer fields, `setup` the setup dialog's custom titles, power and
  // currency choices and its settings component.
  ProjectDocument(ProjectState& state, ParameterTable& table, FanFormCustomerPage& customer, TMULTIP& setup,
                  Platform& platform);
  ProjectDocument(const ProjectDocument&) = delete;
  ProjectDocument& operator=(const ProjectDocument&) = delete;

  // Writes the project the fields show; the project then is what was written.
  bool WriteProjectFile(const std::string& path);
  // A test read checks the structure and changes nothing; a load read that succeeds makes the
  // file the open project and shows it: the shared state, the table, the wizard and the setup.
  bool ReadProjectFile(const std::string& path, ReadMode mode);
  bool ReadProjectBytes(std::string_view bytes, ReadMode mode);
  // A test read and, when it succeeds, a load read of one read of the file, as opening a
  // project does.
  bool ReadCheckedProjectFile(const std::string& path);
  bool ReadCheckedProjectBytes(std::string_view bytes);

  // The project as the fields show it; a value whose field shows the open project's keeps the
  // open project's, at its full precision.
  Project Current() const;
  // The project as it was last opened or saved, or started new.
  const Project& project() const { return project_; }
  // A new project: nothing of the one open before is kept.
  void StartNew() { project_ = Project(); }

 private:
  void Show(const Project& project);
  template <typename ReadInto>
  bool Load(ReadInto readInto);

  Project project_;
  ProjectState& state_;
  ParameterTable& table_;
  FanFormCustomerPage& customer_;
  TMULTIP& setup_;
  ProjectFile file_;
};

}  // namespace fvx
