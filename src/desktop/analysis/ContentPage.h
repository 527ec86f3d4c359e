#pragma once
// A wizard page whose main content another part of the program provides (the energy graphs, the
// report output): the step panel, a slot for the content widget and the page's own controls.
#include "desktop/analysis/WizardPage.h"

namespace fvx {

class ContentPage : public WizardPage {
 public:
  // The slot spans the page from `contentTop` down to the button row.
  ContentPage(TFANFORM& model, Bindings& bindings, std::function<void()> handled, int contentTop, QWidget* parent);
  // The page takes `content` into its slot, in place of any earlier content.
  void SetContent(QWidget* content);

 private:
  QWidget* slot_;
};

}  // namespace fvx
