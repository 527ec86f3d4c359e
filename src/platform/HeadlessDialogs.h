#pragma once
// Message boxes without a screen: each box goes to standard error with its kind, and a
// confirmation takes its default button (OK, Yes). No file or colour dialog is available. Every
// box shown is also kept, so a command can hand the run's messages on (the JSON "messages").
#include <iosfwd>
#include <string>
#include <vector>

#include "core/platform/Dialogs.h"

namespace fvx {

struct ShownMessage {
  MessageKind kind;
  std::string text;
};

// "Error", "Warning", "Information" or "Confirmation".
const char* MessageKindName(MessageKind kind);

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

  // Every box shown so far, in order.
  const std::vector<ShownMessage>& Shown() const { return shown_; }

 private:
  std::ostream& out_;
  std::vector<std::string>* collected_ = nullptr;
  std::vector<ShownMessage> shown_;
};

}  // namespace fvx
