#pragma once
// The folder every file dialog of the program opens in, and the folder it remembers for the next.
#include <optional>
#include <string>

#include "core/platform/Dialogs.h"

namespace fvx {

struct Platform;

// The open project's folder, else the folder last chosen in a file dialog, else the home folder;
// a folder that is gone is passed over. Never the folder the program was started from: the
// result is empty only when there is no home either.
std::string StartFolder(const std::string& projectFileName, const std::string& lastFolder, const std::string& home);

enum class FileDialogKind { Open, Save };

// Asks for a file, starting in the start folder.
std::optional<std::string> AskForFile(FileDialogKind kind, const Platform& platform, const std::string& projectFileName,
                                      FileDialogRequest request);

// Remembers the folder of `path`, a file just opened or written, for the next file dialog of
// this run and of the next. A choice that came to nothing is not remembered.
void RememberFileFolder(const Platform& platform, const std::string& path);

}  // namespace fvx
