#pragma once
// Page 0 of the wizard window: the ten customer texts and the customer-information note.
#include "desktop/analysis/WizardPage.h"

namespace fvx {

class CustomerInformationPage : public WizardPage {
 public:
  CustomerInformationPage(TFANFORM& model, Bindings& bindings, std::function<void()> handled, QWidget* parent);

 private:
  void BuildFields();
  void BuildNote();
  void BuildButtons();
};

}  // namespace fvx
