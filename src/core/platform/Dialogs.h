#pragma once
// The message boxes, beep and common dialogs a window model may ask for.
#include <optional>
#include <string>

#include "core/forms/Colour.h"

namespace fvx {

enum class MessageKind { Error, Warning, Information, Confirmation };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, Yes };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
  std::string title;
  std::string filter;  // "Project files (*.BFV)|*.BFV|All files (*.*)|*.*" style
  std::string defaultExtension;
  std::string initialDir;
  std::string fileName;  // proposed name
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows a modal box; `title` empty means the program title.
  virtual MessageAnswer Message(MessageKind kind, const std::string& text, MessageButtons buttons,
                                const std::string& title = {}) = 0;
  virtual void Beep() = 0;
  // Empty when the user cancels or no dialog is available (headless).
  virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
  virtual std::optional<Colour> PickColour(Colour initial) = 0;
};

}  // namespace fvx
