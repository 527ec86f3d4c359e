#pragma once
// Message boxes without a screen: each box goes to standard error with its kind, and a
// confirmation takes its default button (OK, Yes). No file or colour dialog is available.
#include <iosfwd>
#include <string>
#include <vector>

#include "core/platform/Dialogs.h"

namespace fvx {

class HeadlessDialogs : public Dialogs {
 public:
  explicit HeadlessDialogs(std::ostream& out);
  HeadlessDialogs();  // standard error
  // Each box kept as a line of `collected`, "Kind: text", for a run that reports them itself.
  explicit HeadlessDialogs(std::vector<std::string>& collected);

  MessageAnswer Message(MessageKind kind, const std::string& text, MessageButtons buttons,
                        const std::string& title) override;
  void Beep() override {}
  std::optional<std::string> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<Colour> PickColour(Colour) override { return std::nullopt; }

 private:
  std::ostream& out_;
  std::vector<std::string>* collected_ = nullptr;
};

}  // namespace fvx
