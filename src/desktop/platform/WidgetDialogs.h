#pragma once
// Message boxes, the beep and the common dialogs of the desktop program, over Qt Widgets.
#include <string>

#include "core/platform/Dialogs.h"

namespace fvx {

class WidgetDialogs : public Dialogs {
 public:
  // `programTitle` is the title of a box that names none.
  explicit WidgetDialogs(std::string programTitle) : programTitle_(std::move(programTitle)) {}

  MessageAnswer Message(MessageKind kind, const std::string& text, MessageButtons buttons,
                        const std::string& title = {}) override;
  void Beep() override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
  std::optional<Colour> PickColour(Colour initial) override;

 private:
  std::string programTitle_;
};

}  // namespace fvx
