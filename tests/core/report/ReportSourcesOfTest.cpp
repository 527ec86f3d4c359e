#include "core/report/ReportSourcesOf.h"

#include <gtest/gtest.h>

#include "../analysis/WorkedExample.h"
#include "core/analysis/TFANFORM.h"
#include "core/parameters/ParameterRegistration.h"
#include "core/parameters/ParameterTable.h"
#include "core/report/EstimationReport.h"
#include "core/setup/TMULTIP.h"
#include "core/shell/ProjectDocument.h"
#include "core/state/ProjectState.h"
#include "support/FakePlatform.h"

namespace fvx {
namespace {

class ReportSourcesOfTest : public testing::Test {
 protected:
  ReportSourcesOfTest() {
    RegisterParameters(parameters, state, fake.platform);
    setup = std::make_unique<TMULTIP>(state, parameters, fake.platform);
    wizard = std::make_unique<TFANFORM>(state, parameters, *setup, fake.platform);
    document = std::make_unique<ProjectDocument>(state, parameters, *wizard, *setup, fake.platform);
  }
  std::string Text(const std::string& name) { return Prepared().Find(name)->text; }
  bool Visible(const std::string& name) { return Prepared().Find(name)->visible; }
  // As the desktop gathers them: the project and the setup's texts as the windows hold them.
  PreparedReport Prepared() {
    return EstimationReport().Prepare(
        state, ReportSourcesOf(wizard->EstimateShown(), document->Current(), setup->ShownTexts(), state));
  }

  test::FakePlatform fake;
  ProjectState state;
  ParameterTable parameters;
  std::unique_ptr<TMULTIP> setup;
  std::unique_ptr<TFANFORM> wizard;
  std::unique_ptr<ProjectDocument> document;
};

// The report shows the estimate of what the wizard's fields show now, as the Energy Estimation
// page shows it, whatever the page's labels were left holding, and the customer texts of step 1
// as edited, before the project is saved.
TEST_F(ReportSourcesOfTest, TheReportShowsTheEstimateOfTheWizardsFields) {
  test::UseWorkedExample(state);
  const EnergyFieldTexts fields = test::WorkedExampleFields();
  for (auto [edit, text] : {std::pair{&wizard->A101, fields.hoursPerDay},
                            {&wizard->A102, fields.daysPerWeek},
                            {&wizard->A103, fields.weeksPerYear},
                            {&wizard->A104, fields.energyPrice},
                            {&wizard->A105, fields.motorPower},
                            {&wizard->A106, fields.motorEfficiency},
                            {&wizard->A108, fields.incentiveRate},
                            {&wizard->A109, fields.vfdCost},
                            {&wizard->A179, fields.staticShare},
                            {&wizard->A180, fields.motorLoad},
                            {&wizard->A181, fields.minimumSpeed},
                            {&wizard->A182, fields.shutoffHead}}) {
    edit->text = text;
  }
  wizard->LINE2.caption = "stale";
  wizard->VALUE1_KWH.text = "stale";
  wizard->Companyfor.text = "Acme";
  wizard->EmailFor.text = "buyer@acme.example";
  wizard->PROJECTNAME.text = "Q-9";
  EXPECT_EQ(Text("FLD01"), "Cost per kWh :");
  EXPECT_EQ(Text("MTRHP_FIELD"), "150.0 HP");
  EXPECT_EQ(Text("COMPARE_SYSTEM_02"), "Inlet Vane Control :");
  EXPECT_EQ(Text("COMPARE_SYSTEM_02C"), "$ 56,162");
  EXPECT_FALSE(Visible("COMPARE_SYSTEM_05"));
  EXPECT_EQ(Text("COMPARE_SYSTEM_01S"), "No Speed Control :");
  EXPECT_EQ(Text("ENERGY_01CS"), "804,064");
  EXPECT_EQ(Text("SYSTEM_01_PAYBACK"), "0.149 Years");
  EXPECT_FALSE(Visible("SYSTEM_04_PAYBACK"));
  EXPECT_EQ(Text("CUSTOMER_INFO_FIELD"), "Acme\n") << "the e-mail address is not printed";
  EXPECT_EQ(Text("PROJECT_NO_FIELD"), "Q-9");
}

// The company texts as the setup's fields hold them; the carbon source as the setup's OK puts it in
// effect for the open project.
TEST_F(ReportSourcesOfTest, CompanyTextsAndCarbonChoiceComeFromTheSetup) {
  setup->CompanyInfo.text = "Drives Inc.\r\n";
  setup->PRBY.text = "Ann\r\n";
  state.CarbonFootprintMode = CarbonSource::UserDefined;
  state.CarbonFootprintTitle = "Hydro";
  state.CarbonFactorCustom = 0.1;
  state.CarbonFootprintWeight = CarbonWeight::Kilograms;
  EXPECT_EQ(Text("COMPANY_INFO_FIELD"), "Drives Inc.\r\n");
  EXPECT_EQ(Text("PREPBY_INFO_FIELD"), "Ann\r\n");
  EXPECT_EQ(Text("CO2SAVINGSLABEL"),
            "Carbon Dioxide (CO2) savings estimation based on electricity produced from Hydro at 0.100 " +
                setup->W02.caption + " of CO2/kWh");
}

TEST_F(ReportSourcesOfTest, PreparingSwitchesTheLetterheadOff) {
  state.LetterheadPaper = true;
  Prepared();
  EXPECT_FALSE(state.LetterheadPaper);
}

}  // namespace
}  // namespace fvx
