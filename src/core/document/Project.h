#pragma once
// One project as its file holds it: every value typed, at the precision the file gives (numbers as
// the single-precision values they are read into, texts as read). The defaults are those of a new
// project; a value the file leaves out keeps the one the reader started from.
#include <array>
#include <string>

#include "core/state/ApplicationCode.h"
#include "core/state/StoredCodes.h"

namespace fvx {

// One value per flow step, element 0 for 100 % flow, element 9 for 10 % flow.
using FlowSteps = std::array<float, 10>;

// The customer texts of the wizard's first page, in the order the file keeps them.
struct ProjectCustomer {
  std::string preparedFor;
  std::string title;
  std::string company;
  std::string address;
  std::string zip;
  std::string country;
  std::string telephone;
  std::string fax;
  std::string email;
  std::string projectName;
  bool operator==(const ProjectCustomer&) const = default;
};

// The customer texts in the order of the file and of the wizard's page.
inline constexpr std::array<std::string ProjectCustomer::*, 10> kCustomerTexts = {
    &ProjectCustomer::preparedFor, &ProjectCustomer::title,      &ProjectCustomer::company,   &ProjectCustomer::address,
    &ProjectCustomer::zip,         &ProjectCustomer::country,    &ProjectCustomer::telephone, &ProjectCustomer::fax,
    &ProjectCustomer::email,       &ProjectCustomer::projectName};

struct ProjectCurrency {
  CurrencyMode mode = CurrencyMode::Dollar;
  std::string customSymbol;  // the user-defined currency, at most 5 characters
  bool operator==(const ProjectCurrency&) const = default;
};

// Once on the drive's cost, or every year on the saving.
enum class IncentiveKind : int { Yearly = 0, OneTime = 1 };

struct ProjectIncentive {
  float perPower = 0;  // currency per kW or HP of motor power
  IncentiveKind kind = IncentiveKind::OneTime;
  bool operator==(const ProjectIncentive&) const = default;
};

// What each kWh produces in CO2, by source, and which source and weight unit the project uses.
struct ProjectCarbon {
  bool included = false;  // the wizard includes the carbon footprint
  CarbonSource source = CarbonSource::Coal;
  CarbonWeight weight = CarbonWeight::Pounds;
  std::string title = "<None>";  // the name of the source, at most 60 characters
  float customFactor = 1;
  float coalFactor = 0.705f;
  float gasFactor = 0.419f;
  float oilFactor = 0.55f;
  bool operator==(const ProjectCarbon&) const = default;
};

// A control method the user defines: its title, whether it is compared, and its curve.
struct CustomControl {
  std::string title;  // at most 30 characters
  bool compared = false;
  FlowSteps curve = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  bool operator==(const CustomControl&) const = default;
};

// The power multipliers of each mechanical control: a method's shaft power at a flow step is the
// cube-law power divided by its value there.
struct ProjectCurves {
  float vfdEfficiency = 0.97f;  // a fraction; the drive's curve is this value at every step
  FlowSteps damper = {1, 0.7683f, 0.5725f, 0.4098f, 0.2789f, 0.1767f, 0.1012f, 0.049f, 0.0179f, 0.0033f};
  FlowSteps inletVane = {1, 0.81f, 0.64f, 0.49f, 0.36f, 0.25f, 0.16f, 0.091f, 0.04f, 0.0104f};
  FlowSteps valve = {1, 0.7683f, 0.5725f, 0.4098f, 0.2789f, 0.1767f, 0.1012f, 0.049f, 0.0179f, 0.0033f};
  bool operator==(const ProjectCurves&) const = default;
};

// The control method the customer runs now, as the file numbers it; NotGiven when the project
// does not say.
enum class InstalledControl : int {
  NotGiven = 0,
  NoSpeedControl = 1,
  OutletDamper = 2,
  InletVane = 3,
  ThrottlingValve = 4,
  Custom1 = 5,
  Custom2 = 6,
};

// The money over the drive's life: its life in years (0 when not given), the yearly discount
// rate and the yearly rise of the energy price, both in %.
struct ProjectLife {
  float years = 0;
  float discountRate = 0;
  float priceRise = 0;
  bool operator==(const ProjectLife&) const = default;
};

struct Project {
  ApplicationCode application = ApplicationCode::Fan;
  bool powerUnitsKW = false;  // motor power in kW, else in HP
  ProjectCurrency currency;

  // Operation.
  float hoursPerDay = 24;
  float daysPerWeek = 7;
  float weeksPerYear = 52;
  float energyPrice = 10;  // hundredths of the currency per kWh
  // Each step's share of the operating time, in %.
  FlowSteps dutyCycle = {1, 2, 9, 17, 24, 17, 13, 11, 6, 0};

  // Motor and drive.
  float motorPower = 150;  // in kW or HP, as `powerUnitsKW` says
  float motorEfficiency = 95;
  float driveEfficiency = 97;  // %, not shown in the wizard
  float vfdCost = 12000;
  // The share of the design head (fan: pressure) that does not fall with flow, in %.
  float staticShare = 0;
  // The real system beyond the cube law: the shaft power at 100 % flow in % of the motor power,
  // the drive's minimum speed in % of full speed, and the pump (fan) curve's head (pressure) at
  // zero flow in % of the head at 100 % flow, 0 when not given.
  float motorLoad = 100;
  float minimumSpeed = 0;
  float shutoffHead = 0;
  InstalledControl installedControl = InstalledControl::NotGiven;
  ProjectLife life;

  ProjectIncentive incentive;
  ProjectCarbon carbon;
  ProjectCurves curves;
  CustomControl custom1;
  CustomControl custom2;
  ProjectCustomer customer;

  bool operator==(const Project&) const = default;
};

}  // namespace fvx
