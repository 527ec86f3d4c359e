#pragma once
// Showing another window modally. Models name the window; the desktop maps the name to its view,
// the headless bundle runs the model's show handler, tests run a callback.
namespace fvx {

enum class WindowId {
  TAboutBox,
  TMULTIP,
  TFANFORM,
  TCALCREP,
  TWelc,
  TCLG,
  TAPPSEL2,
  TFM,
  TGRSEL,
  TGuideIt,
  TEMAILREPORT,
  TFM2,
  TSaveDialogMsg,
  TLOADING
};

// The answer a modal window closes with.
enum class ModalResult { None, Ok, Cancel, Yes, No, Abort };

class Windows {
 public:
  virtual ~Windows() = default;
  virtual ModalResult ShowModal(WindowId window) = 0;
};

}  // namespace fvx
