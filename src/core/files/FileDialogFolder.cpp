#include "core/files/FileDialogFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/platform/Platform.h"
#include "core/settings/StoredSetting.h"

namespace fvx {
namespace {

namespace fs = std::filesystem;

// `folder` made absolute when it is one that exists; empty otherwise.
std::string ExistingFolder(const fs::path& folder) {
  std::error_code error;
  if (folder.empty() || !fs::is_directory(folder, error)) return {};
  fs::path absolute = fs::absolute(folder, error).lexically_normal();
  if (error) return {};
  // "/work/proj/." normalises to "/work/proj/": the folder is named without its last separator.
  if (absolute.has_relative_path() && absolute.filename().empty()) absolute = absolute.parent_path();
  return absolute.string();
}

std::string ReadFolder(const Platform& platform) {
  TReg store(platform.registry);
  return Read(store, setting::FileDialogFolder);
}

std::string Home() {
  const char* home = std::getenv("HOME");
  return home == nullptr ? std::string() : std::string(home);
}

}  // namespace

std::string StartFolder(const std::string& projectFileName, const std::string& lastFolder, const std::string& home) {
  // A project file named without a folder lies in the working folder, which is then its folder.
  if (!projectFileName.empty()) {
    const fs::path parent = fs::path(projectFileName).parent_path();
    if (std::string folder = ExistingFolder(parent.empty() ? fs::path(".") : parent); !folder.empty()) return folder;
  }
  // A remembered folder is absolute; another text would be read against the working folder.
  if (fs::path(lastFolder).is_absolute()) {
    if (std::string folder = ExistingFolder(lastFolder); !folder.empty()) return folder;
  }
  return ExistingFolder(home);
}

std::optional<std::string> AskForFile(FileDialogKind kind, const Platform& platform, const std::string& projectFileName,
                                      FileDialogRequest request) {
  request.initialDir = StartFolder(projectFileName, ReadFolder(platform), Home());
  return kind == FileDialogKind::Open ? platform.dialogs.OpenFile(request) : platform.dialogs.SaveFile(request);
}

void RememberFileFolder(const Platform& platform, const std::string& path) {
  const std::string folder = ExistingFolder(fs::path(path).parent_path());
  if (folder.empty()) return;
  TReg store(platform.registry);
  store.OpenSection();
  Write(store, setting::FileDialogFolder, folder);
  store.EndSection();
}

}  // namespace fvx
