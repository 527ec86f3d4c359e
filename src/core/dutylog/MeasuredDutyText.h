#pragma once
// A measured duty cycle and a failed reading put into words, for the import dialog and the
// command line alike.
#include <array>
#include <string>
#include <vector>

#include "core/dutylog/DutyLogReader.h"
#include "core/format/NumberFormat.h"

namespace fvx {

// Why the log gives no duty cycle, naming the line at fault.
std::string DutyLogErrorText(const DutyLogError& error, ReadingKind kind, const Separators& separators);
// What the log held: readings and stopped ones, lines skipped, gaps, running hours.
std::vector<std::string> MeasuredDutyLines(const MeasuredDuty& duty, const Separators& separators);
// The running hours as Hours per Day, Days per Week and Weeks per Year: the whole week of the
// whole year, with the day's hours in the running share.
std::array<int, 3> RunningHoursFields(const MeasuredDuty& duty);
// A value as the log could have written it: up to three decimals, none when whole.
std::string ShownLogValue(const Separators& separators, double value);

}  // namespace fvx
