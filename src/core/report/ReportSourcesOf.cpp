#include "core/report/ReportSourcesOf.h"

#include "core/analysis/TFANFORM.h"
#include "core/forms/Named.h"
#include "core/setup/TMULTIP.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

Label AsLabel(const Button& button) { return Label{button.caption, button.visible}; }

void AddWizardLabels(ReportSources& sources, const TFANFORM& w) {
  auto& labels = sources.wizardLabels;
  const std::pair<const char*, const Label*> named[] = {
      FVX_NAMED(w, FLD01A),
      FVX_NAMED(w, FLD02A),
      FVX_NAMED(w, FLD03A),
      FVX_NAMED(w, FLD04A),
      FVX_NAMED(w, FLD05A),
      FVX_NAMED(w, FLD06A),
      FVX_NAMED(w, HDR01A),
      FVX_NAMED(w, HDR02A),
      FVX_NAMED(w, HDR03A),
      FVX_NAMED(w, HDR04A),
      FVX_NAMED(w, HDR05A),
      FVX_NAMED(w, HDR06A),
      FVX_NAMED(w, HDR07A),
      FVX_NAMED(w, HDR08A),
      FVX_NAMED(w, HDR09A),
      FVX_NAMED(w, LBLAH01A),
      FVX_NAMED(w, PROJECTNM01A),
      FVX_NAMED(w, PAGELBL01A),
      FVX_NAMED(w, Power_Label),
      FVX_NAMED(w, CompanyIncentiveLabel),
      FVX_NAMED(w, WeightLabel),
      FVX_NAMED(w, StaticShareNote),
      FVX_NAMED(w, SystemWarningsNote),
      FVX_NAMED(w, VAL1),
      FVX_NAMED(w, VAL2),
      FVX_NAMED(w, VAL3),
      FVX_NAMED(w, VAL4),
      FVX_NAMED(w, VALCUSTOM1),
      FVX_NAMED(w, VALCUSTOM2),
  };
  for (const auto& [name, label] : named) labels[name] = *label;
  const std::pair<const char*, const Button*> buttons[] = {
      FVX_NAMED(w, LINE1), FVX_NAMED(w, LINE2),       FVX_NAMED(w, LINE3),
      FVX_NAMED(w, LINE4), FVX_NAMED(w, LINECUSTOM1), FVX_NAMED(w, LINECUSTOM2),
  };
  for (const auto& [name, button] : buttons) labels[name] = AsLabel(*button);
  const std::pair<const char*, const Label*> resultRows[] = {
      FVX_NAMED(w, CONTROL1),      FVX_NAMED(w, VALUE1),        FVX_NAMED(w, VALUE1_KWH),
      FVX_NAMED(w, VALUE1_CFP),    FVX_NAMED(w, PAYBACKVALUE1), FVX_NAMED(w, CONTROL2),
      FVX_NAMED(w, VALUE2),        FVX_NAMED(w, VALUE2_KWH),    FVX_NAMED(w, VALUE2_CFP),
      FVX_NAMED(w, PAYBACKVALUE2), FVX_NAMED(w, CONTROL3),      FVX_NAMED(w, VALUE3),
      FVX_NAMED(w, VALUE3_KWH),    FVX_NAMED(w, VALUE3_CFP),    FVX_NAMED(w, PAYBACKVALUE3),
      FVX_NAMED(w, CONTROL4),      FVX_NAMED(w, VALUE4),        FVX_NAMED(w, VALUE4_KWH),
      FVX_NAMED(w, VALUE4_CFP),    FVX_NAMED(w, PAYBACKVALUE4), FVX_NAMED(w, CONTROL5),
      FVX_NAMED(w, VALUE5),        FVX_NAMED(w, VALUE5_KWH),    FVX_NAMED(w, VALUE5_CFP),
      FVX_NAMED(w, PAYBACKVALUE5),
  };
  for (const auto& [name, label] : resultRows) labels[name] = *label;
}

void AddCustomerFields(ReportSources& sources, const TFANFORM& w) {
  const std::pair<const char*, const Edit*> fields[] = {
      FVX_NAMED(w, PREPFOR),  FVX_NAMED(w, Titlefor),    FVX_NAMED(w, Companyfor), FVX_NAMED(w, AddressFor),
      FVX_NAMED(w, ZipFor),   FVX_NAMED(w, CountryFor),  FVX_NAMED(w, Telfor),     FVX_NAMED(w, Faxfor),
      FVX_NAMED(w, EmailFor), FVX_NAMED(w, PROJECTNAME),
  };
  for (const auto& [name, field] : fields) sources.customerFields[name] = field->text;
}

void AddSetup(ReportSources& sources, const TMULTIP& setup, const ProjectState& state) {
  sources.companyInfo = setup.CompanyInfo.text;
  sources.preparedBy = setup.PRBY.text;
  const RadioButton* carbon[4] = {&setup.CFP01, &setup.CFP02, &setup.CFP03, &setup.CFP04};
  for (int n = 0; n < 4; ++n)
    if (carbon[n]->checked) sources.carbonSource = n;
  sources.carbonSourceCaptions = {setup.CFP01.caption, setup.CFP02.caption, setup.CFP03.caption, setup.CFPDES.text};
  sources.weightUnitCaption =
      state.CarbonFootprintWeight == CarbonWeight::Kilograms ? setup.W02.caption : setup.W01.caption;
}

}  // namespace

ReportSources ReportSourcesOf(const TFANFORM& wizard, const TMULTIP& setup, const ProjectState& state) {
  ReportSources sources;
  AddWizardLabels(sources, wizard);
  AddCustomerFields(sources, wizard);
  AddSetup(sources, setup, state);
  return sources;
}

}  // namespace fvx
