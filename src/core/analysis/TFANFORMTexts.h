#pragma once
// The analysis wizard's string table and the keys its model and view use.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& TFANFORMTexts();

// Keys of the wizard's string table, named after the text they hold.
namespace fanform_text {
// Page captions, index 0 to 4, and the step panels.
inline constexpr const char* PageCustomer = "IDS_0";
inline constexpr const char* PageSystem = "IDS_1";
inline constexpr const char* PageEstimation = "IDS_2";
inline constexpr const char* PageGraphs = "IDS_3";
inline constexpr const char* PageReport = "IDS_4";
inline constexpr const char* Step1 = "IDS_5";
inline constexpr const char* Step2 = "IDS_6";
inline constexpr const char* Step3 = "IDS_7";
inline constexpr const char* Step4 = "IDS_8";
inline constexpr const char* Step5 = "IDS_9";
inline constexpr const char* Step6 = "IDS_10";
// Customer information.
inline constexpr const char* NameLabel = "IDS_11";
inline constexpr const char* TitleLabel = "IDS_12";
inline constexpr const char* CompanyLabel = "IDS_13";
inline constexpr const char* AddressLabel = "IDS_14";
inline constexpr const char* CountryLabel = "IDS_15";
inline constexpr const char* CityLabel = "IDS_16";
inline constexpr const char* TelephoneLabel = "IDS_17";
inline constexpr const char* FaxLabel = "IDS_18";
inline constexpr const char* EmailLabel = "IDS_19";
inline constexpr const char* ProjectNameLabel = "IDS_20";
inline constexpr const char* ProjectNameHint = "IDS_21";
inline constexpr const char* Note1 = "IDS_22";
inline constexpr const char* Note2 = "IDS_23";
inline constexpr const char* Note3 = "IDS_24";
inline constexpr const char* Note3Hint = "IDS_25";
// System data.
inline constexpr const char* HoursLabel = "IDS_26";
inline constexpr const char* DaysLabel = "IDS_27";
inline constexpr const char* WeeksLabel = "IDS_28";
inline constexpr const char* HoursUnit = "IDS_29";
inline constexpr const char* DaysUnit = "IDS_30";
inline constexpr const char* WeeksUnit = "IDS_31";
inline constexpr const char* PercentUnit = "IDS_32";
inline constexpr const char* KilowattUnit = "IDS_33";
inline constexpr const char* HorsepowerUnit = "IDS_34";
inline constexpr const char* CostPerKwh = "IDS_35";  // FLD01A .. FLD06A
inline constexpr const char* MotorPowerLabel = "IDS_36";
inline constexpr const char* MotorEfficiencyLabel = "IDS_37";
inline constexpr const char* DriveEfficiencyLabel = "IDS_38";
inline constexpr const char* IncentiveLabel = "IDS_39";
inline constexpr const char* VfdCostLabel = "IDS_40";
inline constexpr const char* OneTimeIncentive = "IDS_41";
inline constexpr const char* YearlyIncentive = "IDS_42";
inline constexpr const char* DutyHint = "IDS_43";
inline constexpr const char* MustEqual100 = "IDS_44";
inline constexpr const char* DutyTotalWrong = "IDS_45";
inline constexpr const char* DutyTotalNow = "IDS_46";
// Headings the report copies (HDR01A .. HDR09A, PROJECTNM01A, LBLAH01A, PAGELBL01A).
inline constexpr const char* Hdr01 = "IDS_49";
inline constexpr const char* Hdr02 = "IDS_50";
inline constexpr const char* Hdr03 = "IDS_51";
inline constexpr const char* Hdr04 = "IDS_52";
inline constexpr const char* Hdr05 = "IDS_53";
inline constexpr const char* Hdr06 = "IDS_54";
inline constexpr const char* Hdr07 = "IDS_55";
inline constexpr const char* Hdr08 = "IDS_56";
inline constexpr const char* Hdr09 = "IDS_57";
inline constexpr const char* ProjectNm01 = "IDS_58";
inline constexpr const char* Lblah01 = "IDS_59";
inline constexpr const char* PageLbl01 = "IDS_60";
// Estimation page.
inline constexpr const char* NoSpeedControl = "IDS_61";
inline constexpr const char* VariableSpeedDrive = "IDS_62";
inline constexpr const char* OutletDamper = "IDS_63";
inline constexpr const char* InletVane = "IDS_64";
inline constexpr const char* ThrottlingValve = "IDS_65";
inline constexpr const char* Never = "IDS_66";
inline constexpr const char* Years = "IDS_67";
inline constexpr const char* FanHeading = "IDS_68";
inline constexpr const char* PumpHeading = "IDS_69";
inline constexpr const char* NoSpeedControlInfo = "IDS_70";
inline constexpr const char* ControlMethodHeading = "IDS_71";
inline constexpr const char* CostSavingsHeading = "IDS_72";
inline constexpr const char* EnergySavingsHeading = "IDS_73";
inline constexpr const char* CarbonDioxideHeading = "IDS_74";
inline constexpr const char* PaybackHeading = "IDS_75";
inline constexpr const char* WeightDesign = "IDS_76";
// Report page.
inline constexpr const char* IncludeCarbonFootprint = "IDS_82";
// Buttons.
inline constexpr const char* ContinueButton = "IDS_83";
inline constexpr const char* GoBackButton = "IDS_84";
inline constexpr const char* ResetButton = "IDS_85";
inline constexpr const char* HelpButton = "IDS_86";
inline constexpr const char* CarbonSettingsButton = "IDS_87";
inline constexpr const char* ReportLayoutButton = "IDS_88";
inline constexpr const char* SaveEstimationButton = "IDS_89";
inline constexpr const char* CloseButton = "IDS_90";
inline constexpr const char* GoBackMainHint = "IDS_91";
// Caption and application names.
inline constexpr const char* ActiveFan = "IDS_92";
inline constexpr const char* ActivePump = "IDS_93";
inline constexpr const char* FanApplication = "IDS_94";
inline constexpr const char* PumpApplication = "IDS_95";
// The setup window's line before the carbon source, as the CO2 line of the results page starts.
inline constexpr const char* CarbonIntroduction = "IDS_96";
// The static share of the system curve: its field on the System Data page.
inline constexpr const char* StaticHeadLabel = "IDS_97";
inline constexpr const char* StaticPressureLabel = "IDS_98";
inline constexpr const char* StaticShareHint = "IDS_99";
// Why a field left with a value beyond its limits now shows the limit.
inline constexpr const char* LimitValue = "IDS_102";
inline constexpr const char* LimitAbove = "IDS_103";
inline constexpr const char* LimitBelow = "IDS_104";
inline constexpr const char* LimitTaken = "IDS_105";
// A curve value the calculation cannot divide by: "The efficiency of " name " at " flow "% flow is 0 ...".
inline constexpr const char* UnusableCurveStart = "IDS_106";
inline constexpr const char* UnusableCurveAt = "IDS_107";
inline constexpr const char* UnusableCurveEnd = "IDS_108";
// The button of the System Data page that takes the duty cycle from a plant's log.
inline constexpr const char* ImportDutyButton = "IDS_109";
// The other real-system terms: their fields on the System Data page, with hints.
inline constexpr const char* MotorLoadLabel = "IDS_110";
inline constexpr const char* MinimumSpeedLabel = "IDS_111";
inline constexpr const char* ShutoffHeadLabel = "IDS_112";
inline constexpr const char* ShutoffPressureLabel = "IDS_113";
inline constexpr const char* MotorLoadHint = "IDS_114";
inline constexpr const char* MinimumSpeedHint = "IDS_115";
inline constexpr const char* ShutoffHeadHint = "IDS_116";
// The line that names the terms the drive's figures include: "VFD figures include " then
// "a static head of 40 %", "a shut-off head of 125 %" ... joined by ", " and a last " and ".
inline constexpr const char* TermsNoteStart = "IDS_117";
inline constexpr const char* StaticHeadTerm = "IDS_118";
inline constexpr const char* StaticPressureTerm = "IDS_119";
inline constexpr const char* ShutoffHeadTerm = "IDS_120";
inline constexpr const char* ShutoffPressureTerm = "IDS_121";
inline constexpr const char* MinimumSpeedTerm = "IDS_122";
inline constexpr const char* MotorLoadTerm = "IDS_123";
inline constexpr const char* TermsLastJoin = "IDS_124";
// The warnings on the drive's figures: "At " flow " % flow the drive stays at its minimum speed
// of " speed " %; ..." and "At " flow " % flow the pump runs at " share " % of its ...".
inline constexpr const char* WarningAt = "IDS_125";
inline constexpr const char* MinimumSpeedWarning = "IDS_126";
inline constexpr const char* MinimumSpeedWarningEnd = "IDS_127";
inline constexpr const char* PumpFlowWarning = "IDS_128";
inline constexpr const char* FanFlowWarning = "IDS_129";
inline constexpr const char* PumpFlowWarningEnd = "IDS_130";
inline constexpr const char* FanFlowWarningEnd = "IDS_131";
inline constexpr const char* CustomControlWarning = "IDS_132";
// The control the customer runs now and the drive's life, on the System Data page.
inline constexpr const char* InstalledLabel = "IDS_133";
inline constexpr const char* InstalledNotGiven = "IDS_134";
inline constexpr const char* DriveLifeLabel = "IDS_135";
inline constexpr const char* DiscountRateLabel = "IDS_136";
inline constexpr const char* PriceRiseLabel = "IDS_137";
inline constexpr const char* LifeYearsUnit = "IDS_138";
inline constexpr const char* PriceRiseUnit = "IDS_139";
inline constexpr const char* InstalledHint = "IDS_140";
inline constexpr const char* DriveLifeHint = "IDS_141";
// The mark of the installed control's row of the savings.
inline constexpr const char* InstalledMark = "IDS_142";
// The line of the money over the drive's life under the savings: "Over " years " years at " rate
// " %" [", price rise " rise " % a year"] ", against " method ": net present value " money ",
// internal rate of return " rate " %" (or "none") ", discounted payback " years " years" (or
// "Never", "Immediately") ".".
inline constexpr const char* LifeOver = "IDS_143";
inline constexpr const char* LifeYearsAt = "IDS_144";
inline constexpr const char* LifePercent = "IDS_145";
inline constexpr const char* LifeRising = "IDS_146";
inline constexpr const char* LifeRisingEnd = "IDS_147";
inline constexpr const char* LifeAgainst = "IDS_148";
inline constexpr const char* LifeNetPresentValue = "IDS_149";
inline constexpr const char* LifeReturn = "IDS_150";
inline constexpr const char* LifeNoReturn = "IDS_151";
inline constexpr const char* LifePayback = "IDS_152";
inline constexpr const char* LifePaybackYears = "IDS_153";
inline constexpr const char* LifePaybackNever = "IDS_154";
inline constexpr const char* LifePaybackImmediately = "IDS_155";
inline constexpr const char* LifeEnd = "IDS_156";
inline constexpr const char* LifeYearAt = "IDS_157";  // a life of 1 year
}  // namespace fanform_text

}  // namespace fvx
