#include <gtest/gtest.h>

#include <sstream>

#include "platform/HeadlessDialogs.h"
#include "platform/HeadlessWindows.h"

namespace fvx {
namespace {

TEST(HeadlessDialogs, WritesEachBoxWithItsKindAndTakesTheDefaultButton) {
  const struct {
    MessageKind kind;
    MessageButtons buttons;
    const char* line;
    MessageAnswer answer;
  } cases[] = {
      {MessageKind::Error, MessageButtons::Ok, "Error: text\n", MessageAnswer::Ok},
      {MessageKind::Warning, MessageButtons::Yes, "Warning: text\n", MessageAnswer::Yes},
      {MessageKind::Information, MessageButtons::Ok, "Information: text\n", MessageAnswer::Ok},
      {MessageKind::Confirmation, MessageButtons::OkCancel, "Confirmation: text\n", MessageAnswer::Ok},
      {MessageKind::Confirmation, MessageButtons::YesNo, "Confirmation: text\n", MessageAnswer::Yes},
      {MessageKind::Confirmation, MessageButtons::YesNoCancel, "Confirmation: text\n", MessageAnswer::Yes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // A new stream for each case, so that the text compared below is that of one box alone.
    std::ostringstream out;
    HeadlessDialogs dialogs(out);
    EXPECT_EQ(dialogs.Message(c.kind, "text", c.buttons, {}), c.answer);
    EXPECT_EQ(out.str(), c.line);
  }
}

TEST(HeadlessDialogs, HasNoFileDialogs) {
  std::ostringstream out;
  HeadlessDialogs dialogs(out);
  EXPECT_EQ(dialogs.OpenFile({}), std::nullopt);
  EXPECT_EQ(dialogs.SaveFile({}), std::nullopt);
  EXPECT_EQ(dialogs.PickColour({}), std::nullopt);
}

TEST(HeadlessWindows, RunsTheShowHandlerOfTheWindow) {
  HeadlessWindows windows;
  int shown = 0;
  windows.SetShowHandler(WindowId::TCALCREP, [&] {
    ++shown;
    return ModalResult::Ok;
  });
  EXPECT_EQ(windows.ShowModal(WindowId::TCALCREP), ModalResult::Ok);
  EXPECT_EQ(shown, 1);
  // No handler was set for this window, so showing it gives None and does not run the handler of
  // the other.
  EXPECT_EQ(windows.ShowModal(WindowId::TFM), ModalResult::None);
}

}  // namespace
}  // namespace fvx
