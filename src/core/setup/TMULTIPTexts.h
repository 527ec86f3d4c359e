#pragma once
// The string table of the program setup window, and the keys its model and view look texts up by.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& TMULTIPTexts();

// Keys of TMULTIPTexts(), named for what they hold.
namespace tmultip_text {
inline constexpr const char* Caption = "IDS_0";
inline constexpr const char* PagePreferences = "IDS_1";
inline constexpr const char* PageEfficiency = "IDS_2";
inline constexpr const char* PageCustomEfficiency = "IDS_3";
inline constexpr const char* PageCarbonFootprint = "IDS_4";
inline constexpr const char* PageReportLayout = "IDS_5";
inline constexpr const char* ProgramPreferences = "IDS_6";
inline constexpr const char* ShowCustomerInfo = "IDS_7";
inline constexpr const char* WelcomeMessage = "IDS_8";
inline constexpr const char* UseCustomLogo = "IDS_9";
inline constexpr const char* PowerUnits = "IDS_10";
inline constexpr const char* Kw = "IDS_11";
inline constexpr const char* Hp = "IDS_12";
inline constexpr const char* Currency = "IDS_13";
inline constexpr const char* Euro = "IDS_14";
inline constexpr const char* Dollar = "IDS_15";
inline constexpr const char* PoundSterling = "IDS_16";
inline constexpr const char* UserCurrency = "IDS_17";
inline constexpr const char* ProjectActiveNote = "IDS_18";
inline constexpr const char* EfficiencySetup = "IDS_19";
inline constexpr const char* VfdInverter = "IDS_20";
inline constexpr const char* Flow = "IDS_21";
inline constexpr const char* OutletDamper = "IDS_22";
inline constexpr const char* InletGuideVane = "IDS_23";
inline constexpr const char* ThrottlingValve = "IDS_24";
inline constexpr const char* Reset = "IDS_25";
inline constexpr const char* ResetHint = "IDS_26";
inline constexpr const char* CustomControl1 = "IDS_27";
inline constexpr const char* CustomControl2 = "IDS_28";
inline constexpr const char* Selected = "IDS_29";
inline constexpr const char* SelectedHint = "IDS_30";
inline constexpr const char* Title = "IDS_31";
inline constexpr const char* TitleHint = "IDS_32";
inline constexpr const char* Efficiency = "IDS_33";
inline constexpr const char* CarbonFootprintCalculation = "IDS_34";
inline constexpr const char* CarbonSourceIntro = "IDS_35";
inline constexpr const char* Coal = "IDS_36";
inline constexpr const char* NaturalGas = "IDS_37";
inline constexpr const char* Oil = "IDS_38";
inline constexpr const char* UserDefined = "IDS_39";
inline constexpr const char* Lbs = "IDS_40";
inline constexpr const char* Kg = "IDS_41";
inline constexpr const char* PerKwh = "IDS_42";
inline constexpr const char* ShowTitle = "IDS_43";
inline constexpr const char* CompanyAddress = "IDS_44";
inline constexpr const char* CompanyAddressHint = "IDS_45";
inline constexpr const char* PreparedBy = "IDS_46";
inline constexpr const char* LogoFileName = "IDS_47";
inline constexpr const char* LogoFileNameHint = "IDS_48";
inline constexpr const char* ViewLogo = "IDS_49";
inline constexpr const char* GoBack = "IDS_50";
inline constexpr const char* GoBackHint = "IDS_51";
inline constexpr const char* NextPage = "IDS_52";
inline constexpr const char* NextPageHint = "IDS_53";
inline constexpr const char* Ok = "IDS_54";
inline constexpr const char* Cancel = "IDS_55";
inline constexpr const char* Disabled = "IDS_56";
inline constexpr const char* Enabled = "IDS_57";
inline constexpr const char* RoundPrices = "IDS_58";
inline constexpr const char* QuoteFollowUp = "IDS_59";
inline constexpr const char* Letterhead = "IDS_60";
inline constexpr const char* EuroSymbol = "IDS_61";
inline constexpr const char* DollarSymbol = "IDS_62";
inline constexpr const char* PoundSymbol = "IDS_63";
inline constexpr const char* Cents = "IDS_64";
inline constexpr const char* Pence = "IDS_65";
inline constexpr const char* PerHundred = "IDS_66";
inline constexpr const char* NotStored = "IDS_67";
}  // namespace tmultip_text

}  // namespace fvx
