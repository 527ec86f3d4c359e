#include "core/analysis/TFANFORM.h"

#include "core/analysis/TFANFORMTexts.h"
#include "core/project/ProjectState.h"

namespace fvx {
namespace {

namespace t = fanform_text;

std::string Text(const char* key) { return TFANFORMTexts().Text(key); }

}  // namespace

void TFANFORM::InitialiseCaptions() {
    NOTE1.text = Text(t::Note1);
  NOTE2.text = Text(t::Note2);
  NOTE3.text = Text(t::Note3);
  for (Button* reset : {&ResetStep1, &BitBtn19}) reset->caption = Text(t::ResetButton);
  for (Button* help : {&HelpStep1, &Help, &BitBtn7, &BitBtn12, &BitBtn10}) help->caption = Text(t::HelpButton);
  for (Button* next : {&ContinueStep1, &ContinueStep2, &ContinueStep4, &ContinueStep5}) next->caption = Text(t::ContinueButton);
  for (Button* back : {&GoBackStep1, &GoBackStep2, &GoBackStep4, &GoBackStep5, &GoBackStep6}) back->caption = Text(t::GoBackButton);
  GoBackStep1.hint = Text(t::GoBackMainHint);
  ReportLayout.caption = Text(t::ReportLayoutButton);
  CFPButton.caption = Text(t::CarbonSettingsButton);
  BitBtn14.caption = Text(t::SaveEstimationButton);
  BitBtn15.caption = Text(t::CloseButton);
  FLD01A.text = Text(t::CostPerKwh);
  FLD02A.text = Text(t::MotorPowerLabel);
  FLD03A.text = Text(t::MotorEfficiencyLabel);
  FLD04A.text = Text(t::DriveEfficiencyLabel);
  FLD05A.text = Text(t::IncentiveLabel);
  FLD06A.text = Text(t::VfdCostLabel);
  HDR01A.text = Text(t::Hdr01);
  HDR02A.text = Text(t::Hdr02);
  HDR03A.text = Text(t::Hdr03);
  HDR04A.text = Text(t::Hdr04);
  HDR05A.text = Text(t::Hdr05);
  HDR06A.text = Text(t::Hdr06);
  HDR07A.text = Text(t::Hdr07);
  HDR08A.text = Text(t::Hdr08);
  HDR09A.text = Text(t::Hdr09);
  PROJECTNM01A.text = Text(t::ProjectNm01);
  LBLAH01A.text = Text(t::Lblah01);
  PAGELBL01A.text = Text(t::PageLbl01);
  LabelMustEqual100.text = Text(t::MustEqual100);
  Incentive01.caption = Text(t::OneTimeIncentive);
  Incentive02.caption = Text(t::YearlyIncentive);
  CBFP_SELECT.caption = Text(t::IncludeCarbonFootprint);
  WeightLabel.text = Text(t::WeightDesign);
  SelectionGraphType.items = {Text(t::GraphCost), Text(t::GraphHours), Text(t::GraphTime)};
  SelectionGraphType.itemIndex = 0;
}

std::array<Edit*, 21> TFANFORM::NumericFields() {
  return {&A101, &A102, &A103, &A104, &A105, &A106, &A107, &A108, &A109, &A110, &A111,
          &A112, &A113, &A114, &A115, &A116, &A117, &A118, &A119, &A173, &A175};
}

TFANFORM::TFANFORM(ProjectState& state, ParameterTable& parameters, TMULTIP& setup, const Platform& platform)
    : Charts(state), state_(state), parameters_(parameters), setup_(setup), platform_(platform) {
  PageControl1.pageCaptions = {Text(t::PageCustomer), Text(t::PageSystem), Text(t::PageEstimation),
                               Text(t::PageGraphs), Text(t::PageReport)};
  PageControl1.activePageIndex = 0;
  InitialiseCaptions();
  for (Edit* field : NumericFields()) field->maxLength = 6;
  A105.maxLength = 8;
  A107.visible = A173.visible = A175.visible = false;
  state_.WizardReady = true;
  state_.GraphType = 5;
}

}  // namespace fvx
