#include "support/FakePlatform.h"

#include <algorithm>

namespace fvx::test {
namespace {

// Any set of buttons not listed here answers Yes, so a set that starts with another button needs
// its own case.
MessageAnswer FirstButton(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel: return MessageAnswer::Ok;
    default: return MessageAnswer::Yes;
  }
}

// The front is moved out before pop_front destroys it. For the file and colour queues T is itself
// an optional, so a queued empty one scripts a cancelled box.
template <typename T>
T TakeFront(std::deque<T>& queue, T fallback) {
  if (queue.empty()) return fallback;
  T front = std::move(queue.front());
  queue.pop_front();
  return front;
}

}  // namespace

MessageAnswer FakeDialogs::Message(MessageKind kind, const std::string& text, MessageButtons buttons,
                                   const std::string& title) {
  messages.push_back({kind, text, buttons, title});
  // The callback runs before an answer is taken, so it can still queue the answer to this very
  // box.
  if (onMessage) onMessage(messages.back());
  return TakeFront(answers, FirstButton(buttons));
}

std::optional<std::string> FakeDialogs::OpenFile(const FileDialogRequest& request) {
  fileRequests.push_back(request);
  return TakeFront(openFileAnswers, std::optional<std::string>{});
}

std::optional<std::string> FakeDialogs::SaveFile(const FileDialogRequest& request) {
  fileRequests.push_back(request);
  return TakeFront(saveFileAnswers, std::optional<std::string>{});
}

std::optional<Colour> FakeDialogs::PickColour(Colour initial) {
  return TakeFront(colourAnswers, std::optional<Colour>{});
}

ModalResult FakeWindows::ShowModal(WindowId window) {
  // Recorded before the callback runs, so a window opened from within it is listed after this one.
  shown.push_back(window);
  auto found = onShow.find(window);
  return found == onShow.end() ? defaultResult : found->second();
}

// Keys are compared as whole strings: creating a nested key does not make its parent exist.
bool MemoryRegistry::KeyExists(const std::string& key) const { return keys.count(key) != 0; }

bool MemoryRegistry::CreateKey(const std::string& key) {
  if (failWrites) return false;
  // operator[] adds an empty key when there is none and leaves the values of an existing key
  // alone.
  keys[key];
  return true;
}

std::optional<std::string> MemoryRegistry::ReadValue(const std::string& key, const std::string& name) const {
  auto found = keys.find(key);
  if (found == keys.end()) return std::nullopt;
  auto value = found->second.find(name);
  if (value == found->second.end()) return std::nullopt;
  return value->second;
}

bool MemoryRegistry::WriteValue(const std::string& key, const std::string& name, const std::string& value) {
  if (failWrites) return false;
  // Writing also creates a missing key, so no CreateKey is needed first.
  keys[key][name] = value;
  return true;
}

bool FakeShell::OpenUrl(const std::string& url) {
  openedUrls.push_back(url);
  return succeed;
}

bool FakeShell::StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  startedPrograms.emplace_back(program, arguments);
  return succeed;
}

// Looks only at the listed names, by exact match; programs started earlier and `succeed` play no
// part.
bool FakeShell::ProgramExists(const std::string& program) const {
  return std::find(existingPrograms.begin(), existingPrograms.end(), program) != existingPrograms.end();
}

int FakeMail::Send(const MailMessage& message) {
  sent.push_back(message);
  return result;
}

}  // namespace fvx::test
