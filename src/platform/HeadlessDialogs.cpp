/*
 * Answers message boxes without waiting for anyone: Message records the box, writes it as "Kind:
 * text" to either the collected list or the stream, never both, and returns the default answer.
 */
#include "platform/HeadlessDialogs.h"

#include <iostream>

#include "core/text/Utf8.h"

namespace fvx {

const char* MessageKindName(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error: return "Error";
    case MessageKind::Warning: return "Warning";
    case MessageKind::Information: return "Information";
    case MessageKind::Confirmation: return "Confirmation";
  }
  return "Message";
}

namespace {

MessageAnswer DefaultButton(MessageButtons buttons) {
  // Ok and OkCancel give Ok; other button sets give Yes, so a question counts as agreed to.
  return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok : MessageAnswer::Yes;
}

}  // namespace

HeadlessDialogs::HeadlessDialogs(std::ostream& out) : out_(out) {}
HeadlessDialogs::HeadlessDialogs() : out_(std::cerr) {}
// The list is held by pointer and must outlive this object.
HeadlessDialogs::HeadlessDialogs(std::vector<std::string>& collected) : out_(std::cerr), collected_(&collected) {}

MessageAnswer HeadlessDialogs::Message(MessageKind kind, const std::string& text, MessageButtons buttons,
                                       const std::string&) {
  // Kept as given, like the collected line; ControlsShown applies only to what goes to the stream.
  shown_.push_back({kind, text});
  if (collected_) {
    collected_->push_back(std::string(MessageKindName(kind)) + ": " + text);
  } else {
    // A box may name a file, whose name may hold anything: no control character reaches the terminal.
    out_ << MessageKindName(kind) << ": " << ControlsShown(text) << '\n' << std::flush;
  }
  return DefaultButton(buttons);
}

}  // namespace fvx
