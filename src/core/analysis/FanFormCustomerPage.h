#pragma once
// The controls of the wizard's first page: the ten customer texts and the customer-information note.
#include <array>

#include "core/forms/Button.h"
#include "core/forms/Edit.h"
#include "core/forms/Label.h"

namespace fvx {

struct FanFormCustomerPage {
  Edit PREPFOR, Titlefor, Companyfor, AddressFor, CountryFor, ZipFor, Telfor, Faxfor, EmailFor, PROJECTNAME;
  Label NOTE1, NOTE2, NOTE3;
  Button ResetStep1, HelpStep1, GoBackStep1, ContinueStep1, ReportLayout;

  // The customer texts in the order of the project file's "[INFO]" section.
  std::array<Edit*, 10> CustomerFields() {
    return {&PREPFOR,    &Titlefor, &Companyfor, &AddressFor, &ZipFor,
            &CountryFor, &Telfor,   &Faxfor,     &EmailFor,   &PROJECTNAME};
  }
  std::array<const Edit*, 10> CustomerFields() const {
    return {&PREPFOR,    &Titlefor, &Companyfor, &AddressFor, &ZipFor,
            &CountryFor, &Telfor,   &Faxfor,     &EmailFor,   &PROJECTNAME};
  }
};

}  // namespace fvx
