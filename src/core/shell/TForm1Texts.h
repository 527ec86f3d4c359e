#pragma once
// The main window's string table and the keys its model and view use.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& TForm1Texts();

namespace form1_text {
inline constexpr const char* FileMenu = "IDS_0";
inline constexpr const char* EstimationMenu = "IDS_1";
inline constexpr const char* ToolsMenu = "IDS_2";
inline constexpr const char* HelpMenu = "IDS_3";
inline constexpr const char* NewProject = "IDS_4";
inline constexpr const char* OpenProject = "IDS_5";
inline constexpr const char* SaveProject = "IDS_6";
inline constexpr const char* SaveAs = "IDS_7";
inline constexpr const char* CloseProject = "IDS_8";
inline constexpr const char* ProgramSetup = "IDS_9";
inline constexpr const char* ActiveProject = "IDS_10";
// The recent-project items of the File menu, "Report 1" ... "Report 4".
inline constexpr const char* Recent[] = {"IDS_11", "IDS_12", "IDS_13", "IDS_14"};
inline constexpr const char* Exit = "IDS_15";
inline constexpr const char* FanApplication = "IDS_16";
inline constexpr const char* PumpApplication = "IDS_17";
inline constexpr const char* Calculator = "IDS_18";
inline constexpr const char* FormulasEnglish = "IDS_19";
inline constexpr const char* FormulasMetric = "IDS_20";
inline constexpr const char* HelpContents = "IDS_21";
inline constexpr const char* VisitWeb = "IDS_22";
inline constexpr const char* About = "IDS_23";
inline constexpr const char* Active = "IDS_24";
inline constexpr const char* NotActive = "IDS_25";
inline constexpr const char* ProjectNamePrefix = "IDS_26";
inline constexpr const char* NoName = "IDS_27";
inline constexpr const char* SavePrompt = "IDS_28";
inline constexpr const char* AlreadyActive = "IDS_29";
inline constexpr const char* FilesWord = "IDS_30";
inline constexpr const char* OpenWord = "IDS_31";
inline constexpr const char* FileWord = "IDS_32";
inline constexpr const char* SaveWord = "IDS_33";
inline constexpr const char* DefaultFileName = "IDS_34";
inline constexpr const char* FileMissing = "IDS_35";
inline constexpr const char* NoProject = "IDS_36";
inline constexpr const char* WrongExtension = "IDS_37";
inline constexpr const char* AlreadyExists = "IDS_38";
inline constexpr const char* ReplaceIt = "IDS_39";
inline constexpr const char* LinkHint = "IDS_40";
inline constexpr const char* MenuBarName = "IDS_41";
inline constexpr const char* ToolBarName = "IDS_42";
inline constexpr const char* NoCalculator = "IDS_43";
inline constexpr const char* NoBrowser = "IDS_44";
inline constexpr const char* NoWizardForApplication = "IDS_45";
inline constexpr const char* ProjectSavedTo = "IDS_46";
inline constexpr const char* ReportExportedTo = "IDS_47";
}  // namespace form1_text

}  // namespace fvx
