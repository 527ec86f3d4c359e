/*
 * Keeps the string keys for the import dialog, the summary of a log and the reasons for refusing
 * one in a single place, next to access to their text table. The constants hold keys, so the
 * wording a user sees is not in this header. They are `const char*`, so `==` between two of them
 * compares addresses, not characters.
 */
#pragma once
// The texts of the measured duty cycle: the import dialog's captions, what a log held, and why a
// log gives no duty cycle. The command line prints the same.
#include "core/forms/TextTable.h"

namespace fvx {

// Handed out by reference: bind it to a const reference, as a plain `auto` would ask for a copy.
const TextTable& MeasuredDutyTexts();

namespace measured_duty_text {
// The dialog and the button that opens it.
inline constexpr const char* Caption = "IDS_0";
inline constexpr const char* LogLabel = "IDS_1";
inline constexpr const char* Browse = "IDS_2";
inline constexpr const char* ColumnLabel = "IDS_3";
inline constexpr const char* KindLabel = "IDS_4";
// One caption for each ReadingKind, in the order of its enumerators.
inline constexpr const char* KindPercent = "IDS_5";
inline constexpr const char* KindUnit = "IDS_6";
inline constexpr const char* KindHz = "IDS_7";
inline constexpr const char* KindKw = "IDS_8";
// A flow in percent has no caption here, as its borders use no full scale; the other three kinds
// multiply by one.
inline constexpr const char* ScaleUnit = "IDS_9";
inline constexpr const char* ScaleHz = "IDS_10";
inline constexpr const char* ScaleKw = "IDS_11";
// A date such as 03/04 is 3 April in one order and 4 March in the other.
inline constexpr const char* DateOrderLabel = "IDS_12";
inline constexpr const char* DayMonth = "IDS_13";
inline constexpr const char* MonthDay = "IDS_14";
inline constexpr const char* StoppedLabel = "IDS_15";
inline constexpr const char* TakeHours = "IDS_16";
inline constexpr const char* Ok = "IDS_17";
inline constexpr const char* Cancel = "IDS_18";
inline constexpr const char* OpenTitle = "IDS_19";
inline constexpr const char* OpenFilter = "IDS_20";
inline constexpr const char* ChartTitle = "IDS_22";
// What the log held.
inline constexpr const char* Readings = "IDS_23";
inline constexpr const char* StoppedReadings = "IDS_24";
inline constexpr const char* SkippedLines = "IDS_25";
inline constexpr const char* Lines = "IDS_26";
inline constexpr const char* Gaps = "IDS_27";
inline constexpr const char* GapHours = "IDS_28";
inline constexpr const char* RunningHours = "IDS_29";
inline constexpr const char* OfLoggedTime = "IDS_30";
inline constexpr const char* OfReadings = "IDS_31";
inline constexpr const char* HoursAsFields = "IDS_32";
inline constexpr const char* FractionNote = "IDS_33";
// Why there is no duty cycle.
inline constexpr const char* LinePrefix = "IDS_34";
inline constexpr const char* Empty = "IDS_35";
inline constexpr const char* NoNumbers = "IDS_36";
inline constexpr const char* SeveralColumns = "IDS_37";
inline constexpr const char* NoSuchColumn = "IDS_38";
inline constexpr const char* TextColumn = "IDS_39";
// One reason for each kind that needs a full scale. With a full scale of 0 all nine borders would
// be 0, and any reading above 0 would land in step 10.
inline constexpr const char* NoFullScale = "IDS_40";
inline constexpr const char* NoNominalHz = "IDS_41";
inline constexpr const char* NoFullPower = "IDS_42";
inline constexpr const char* TimeBack = "IDS_43";
inline constexpr const char* OverFullScale = "IDS_44";
inline constexpr const char* DateOrderUnknown = "IDS_45";
inline constexpr const char* NoReadings = "IDS_46";
inline constexpr const char* NothingRunning = "IDS_47";
inline constexpr const char* NotOpened = "IDS_48";
inline constexpr const char* Flow = "IDS_49";
inline constexpr const char* Time = "IDS_50";
inline constexpr const char* OneLine = "IDS_51";
}  // namespace measured_duty_text

}  // namespace fvx
