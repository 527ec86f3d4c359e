/*
 * Writes one measured duty cycle either as a table for people or as JSON for programs. In both,
 * shares[k] belongs to the flow 100 - 10 * k, from 100 % at index 0 down to 10 % at index 9. The
 * table takes its words from MeasuredDutyTexts and its number format from the separators, while
 * the JSON keys are fixed here and do not follow either.
 */
#include "app/DutyOutput.h"

#include <ostream>
#include <vector>

#include "app/AlignedTable.h"
#include "app/JsonWriter.h"
#include "core/dutylog/MeasuredDutyText.h"
#include "core/dutylog/MeasuredDutyTexts.h"

namespace fvx {
namespace {

namespace t = measured_duty_text;

std::string Text(const char* key) { return MeasuredDutyTexts().Text(key); }

}  // namespace

// KindByName in the duty command matches against these names, so changing one changes what --kind
// accepts as well as the JSON.
const char* KindName(ReadingKind kind) {
  switch (kind) {
    case ReadingKind::FlowPercent: return "percent";
    case ReadingKind::FlowUnit: return "flow";
    case ReadingKind::SpeedHz: return "hz";
    case ReadingKind::PowerKw: return "kw";
  }
  return "percent";
}

void PrintMeasuredDuty(std::ostream& out, const std::string& log, const MeasuredDuty& duty,
                       const Separators& separators) {
  out << Text(t::ChartTitle) << ": " << log << ", " << Text(t::ColumnLabel) << " " << duty.column << "\n\n";
  std::vector<std::vector<std::string>> rows{{Text(t::Flow), Text(t::Time)}};
  for (int k = 0; k < 10; ++k) {
    // For k = 3 the row shows 70% beside shares[3].
    rows.push_back(
        {FormatGrouped(separators, 0, 100 - 10 * k) + "%", FormatGrouped(separators, 0, duty.shares[k]) + "%"});
  }
  PrintTable(out, rows);
  out << '\n';
  for (const std::string& line : MeasuredDutyLines(duty, separators)) out << line << '\n';
}

std::string MeasuredDutyJson(const std::string& log, ReadingKind kind, const MeasuredDuty& duty) {
  std::string text;
  JsonWriter json(text, 1);
  json.Object().Member("log", log).Member("column", duty.column).Member("kind", KindName(kind));
  json.Member("fraction", duty.fraction).Member("timed", duty.timed).Key("dutyCycle").Object();
  for (int k = 0; k < 10; ++k) json.Member(std::to_string(100 - 10 * k), duty.shares[k]);
  const std::array<int, 3> hours = RunningHoursFields(duty);
  // This End closes dutyCycle; the outer object stays open until the last End.
  json.End().Member("runningShare", duty.runningShare).Member("runningHoursPerYear", duty.hoursPerYear);
  json.Member("hoursPerDay", hours[0]).Member("daysPerWeek", hours[1]).Member("weeksPerYear", hours[2]);
  json.Member("readings", duty.readings).Member("stopped", duty.stopped);
  json.Key("skippedLines").Object().Member("count", duty.skipped).Member("first", duty.skippedLines).End();
  json.Key("gaps").Object().Member("count", duty.gaps).Member("hours", duty.gapHours);
  json.Member("first", duty.gapLines).End();
  json.End();
  return text;
}

}  // namespace fvx
