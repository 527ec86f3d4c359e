#pragma once
// Fakes of every platform interface, bundled: boxes are recorded and answered from a script,
// windows "shown" run a callback, the store is an in-memory map, ending the process throws.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/platform/Dialogs.h"
#include "core/platform/Help.h"
#include "core/platform/Mail.h"
#include "core/platform/Platform.h"
#include "core/platform/RegistryBackend.h"
#include "core/platform/Shell.h"
#include "core/platform/System.h"
#include "core/platform/Windows.h"

namespace fvx::test {

struct RecordedMessage {
  MessageKind kind;
  std::string text;
  MessageButtons buttons;
  std::string title;
};

class FakeDialogs : public Dialogs {
 public:
  MessageAnswer Message(MessageKind kind, const std::string& text, MessageButtons buttons,
                        const std::string& title) override;
  void Beep() override { ++beeps; }
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
  std::optional<Colour> PickColour(Colour initial) override;

  // What the next boxes answer, in order; once empty, each box takes its first button.
  std::deque<MessageAnswer> answers;
  std::deque<std::optional<std::string>> openFileAnswers, saveFileAnswers;
  std::deque<std::optional<Colour>> colourAnswers;
  std::vector<RecordedMessage> messages;
  // Run as each box is shown, to see what the window shows behind it.
  std::function<void(const RecordedMessage&)> onMessage;
  std::vector<FileDialogRequest> fileRequests;
  int beeps = 0;
};

class FakeWindows : public Windows {
 public:
  ModalResult ShowModal(WindowId window) override;
  // The callback run when a window is shown; a window without one closes with `defaultResult`.
  std::map<WindowId, std::function<ModalResult()>> onShow;
  std::vector<WindowId> shown;
  ModalResult defaultResult = ModalResult::Cancel;
};

class MemoryRegistry : public RegistryBackend {
 public:
  bool KeyExists(const std::string& key) const override;
  bool CreateKey(const std::string& key) override;
  std::optional<std::string> ReadValue(const std::string& key, const std::string& name) const override;
  bool WriteValue(const std::string& key, const std::string& name, const std::string& value) override;
  bool Flush() override { return !failWrites; }
  std::map<std::string, std::map<std::string, std::string>> keys;
  bool failWrites = false;
};

class FakeShell : public Shell {
 public:
  bool OpenUrl(const std::string& url) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;
  bool ProgramExists(const std::string& program) const override;
  std::vector<std::string> openedUrls;
  std::vector<std::pair<std::string, std::vector<std::string>>> startedPrograms;
  std::vector<std::string> existingPrograms;
  bool succeed = true;
};

class FakeMail : public Mail {
 public:
  bool Available() const override { return available; }
  int Send(const MailMessage& message) override;
  std::vector<MailMessage> sent;
  bool available = true;
  int result = 0;
};

class FakeHelp : public Help {
 public:
  void ShowTopic(const std::string& topic) override { topics.push_back(topic); }
  std::vector<std::string> topics;
};

// Thrown where the real program would end the process.
struct Terminated : std::runtime_error {
  explicit Terminated(int code) : std::runtime_error("process terminated"), exitCode(code) {}
  int exitCode;
};

class FakeSystem : public System {
 public:
  char DecimalSeparator() const override { return decimal; }
  char ThousandSeparator() const override { return thousand; }
  std::string ExecutablePath() const override { return executablePath; }
  std::string TempPath() const override { return tempPath; }
  std::string TempPathProblem() const override { return tempProblem; }
  std::string ShortDate() const override { return shortDate; }
  LocaleFacts Locale() const override { return locale; }
  std::string ErrorText(int code) const override { return "System error " + std::to_string(code); }
  [[noreturn]] void Terminate(int exitCode) override { throw Terminated(exitCode); }
  char decimal = '.';
  char thousand = ',';
  std::string executablePath = "/opt/ferravix/bin/ferravix";
  std::string tempPath = "/tmp/ferravix-test";
  std::string tempProblem;
  std::string shortDate = "12/30/2026";
  LocaleFacts locale{"en", "US", false, "USD"};
};

// Owns one of each fake and hands them out as the bundle models take.
struct FakePlatform {
  FakeDialogs dialogs;
  FakeWindows windows;
  MemoryRegistry registry;
  FakeShell shell;
  FakeMail mail;
  FakeHelp help;
  FakeSystem system;
  // The same fakes over another settings store.
  Platform Over(RegistryBackend& store) { return {dialogs, windows, store, shell, mail, help, system}; }

  Platform platform = Over(registry);
};

}  // namespace fvx::test
