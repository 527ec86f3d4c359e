#pragma once
// The controls of the wizard's first page: the ten customer texts and the customer-information note.
#include <array>

#include "core/document/Project.h"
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

  // The fields bound to the project's customer texts.
  void ShowCustomer(const ProjectCustomer& customer) {
    const auto fields = CustomerFields();
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->text = customer.*kCustomerTexts[i];
  }
  ProjectCustomer Customer() const {
    ProjectCustomer customer;
    const auto fields = CustomerFields();
    for (std::size_t i = 0; i < fields.size(); ++i) customer.*kCustomerTexts[i] = fields[i]->text;
    return customer;
  }
};

}  // namespace fvx
