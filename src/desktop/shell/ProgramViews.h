#pragma once
// Every window of the desktop program over its model, created once in the start-up order and
// registered as the window each id shows.
#include <memory>

namespace fvx {

class ImagePictureBox;
class ProgramModels;
class ReportStepModels;
class Shell;
class TForm1View;
class WidgetWindows;

class ProgramViews {
 public:
  // `logoPicture` is the picture box the company logo model loads into.
  ProgramViews(ProgramModels& models, ReportStepModels& report, WidgetWindows& windows, Shell& shell,
               const ImagePictureBox& logoPicture);
  ~ProgramViews();

  // The other windows are the main window's children and live as long as it does.
  TForm1View& MainWindow() { return *form1_; }

 private:
  std::unique_ptr<TForm1View> form1_;
};

}  // namespace fvx
