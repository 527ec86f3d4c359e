#include "core/report/ReportSourcesOf.h"

#include "core/analysis/TFANFORM.h"
#include "core/project/ProjectState.h"
#include "core/setup/TMULTIP.h"

namespace fvx {
namespace {

Label AsLabel(const Button& button) { return Label{button.caption, button.visible}; }

void AddWizardLabels(ReportSources& sources, const TFANFORM& w) {
  auto& labels = sources.wizardLabels;
  const std::pair<const char*, const Label*> named[] = {
      {"FLD01A", &w.FLD01A},     {"FLD02A", &w.FLD02A},       {"FLD03A", &w.FLD03A},
      {"FLD04A", &w.FLD04A},     {"FLD05A", &w.FLD05A},       {"FLD06A", &w.FLD06A},
      {"HDR01A", &w.HDR01A},     {"HDR02A", &w.HDR02A},       {"HDR03A", &w.HDR03A},
      {"HDR04A", &w.HDR04A},     {"HDR05A", &w.HDR05A},       {"HDR06A", &w.HDR06A},
      {"HDR07A", &w.HDR07A},     {"HDR08A", &w.HDR08A},       {"HDR09A", &w.HDR09A},
      {"LBLAH01A", &w.LBLAH01A}, {"PROJECTNM01A", &w.PROJECTNM01A}, {"PAGELBL01A", &w.PAGELBL01A},
      {"Power_Label", &w.Power_Label}, {"CompanyIncentiveLabel", &w.CompanyIncentiveLabel},
      {"WeightLabel", &w.WeightLabel}, {"StaticShareNote", &w.StaticShareNote},
      {"VAL1", &w.VAL1}, {"VAL2", &w.VAL2}, {"VAL3", &w.VAL3},
      {"VAL4", &w.VAL4},         {"VALCUSTOM1", &w.VALCUSTOM1}, {"VALCUSTOM2", &w.VALCUSTOM2},
  };
  for (const auto& [name, label] : named) labels[name] = *label;
  const std::pair<const char*, const Button*> buttons[] = {
      {"LINE1", &w.LINE1}, {"LINE2", &w.LINE2}, {"LINE3", &w.LINE3},
      {"LINE4", &w.LINE4}, {"LINECUSTOM1", &w.LINECUSTOM1}, {"LINECUSTOM2", &w.LINECUSTOM2},
  };
  for (const auto& [name, button] : buttons) labels[name] = AsLabel(*button);
  const std::pair<const char*, const Label*> resultRows[] = {
      {"CONTROL1", &w.CONTROL1}, {"VALUE1", &w.VALUE1}, {"VALUE1_KWH", &w.VALUE1_KWH},
      {"VALUE1_CFP", &w.VALUE1_CFP}, {"PAYBACKVALUE1", &w.PAYBACKVALUE1}, {"CONTROL2", &w.CONTROL2},
      {"VALUE2", &w.VALUE2}, {"VALUE2_KWH", &w.VALUE2_KWH}, {"VALUE2_CFP", &w.VALUE2_CFP},
      {"PAYBACKVALUE2", &w.PAYBACKVALUE2}, {"CONTROL3", &w.CONTROL3}, {"VALUE3", &w.VALUE3},
      {"VALUE3_KWH", &w.VALUE3_KWH}, {"VALUE3_CFP", &w.VALUE3_CFP}, {"PAYBACKVALUE3", &w.PAYBACKVALUE3},
      {"CONTROL4", &w.CONTROL4}, {"VALUE4", &w.VALUE4}, {"VALUE4_KWH", &w.VALUE4_KWH},
      {"VALUE4_CFP", &w.VALUE4_CFP}, {"PAYBACKVALUE4", &w.PAYBACKVALUE4}, {"CONTROL5", &w.CONTROL5},
      {"VALUE5", &w.VALUE5}, {"VALUE5_KWH", &w.VALUE5_KWH}, {"VALUE5_CFP", &w.VALUE5_CFP},
      {"PAYBACKVALUE5", &w.PAYBACKVALUE5},
  };
  for (const auto& [name, label] : resultRows) labels[name] = *label;
}

void AddCustomerFields(ReportSources& sources, const TFANFORM& w) {
  const std::pair<const char*, const Edit*> fields[] = {
      {"PREPFOR", &w.PREPFOR},     {"Titlefor", &w.Titlefor},     {"Companyfor", &w.Companyfor},
      {"AddressFor", &w.AddressFor}, {"ZipFor", &w.ZipFor},       {"CountryFor", &w.CountryFor},
      {"Telfor", &w.Telfor},       {"Faxfor", &w.Faxfor},         {"EmailFor", &w.EmailFor},
      {"PROJECTNAME", &w.PROJECTNAME},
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
  sources.weightUnitCaption = state.CarbonFootprintWeight == 1 ? setup.W02.caption : setup.W01.caption;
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
