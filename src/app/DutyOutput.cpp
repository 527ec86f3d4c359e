#include "app/DutyOutput.h"

#include <ostream>
#include <vector>

#include "app/AlignedTable.h"
#include "core/dutylog/MeasuredDutyText.h"
#include "core/dutylog/MeasuredDutyTexts.h"

namespace fvx {
namespace {

namespace t = measured_duty_text;

std::string Text(const char* key) { return MeasuredDutyTexts().Text(key); }

nlohmann::ordered_json Lines(std::int64_t count, const std::vector<std::int64_t>& first) {
  return {{"count", count}, {"first", first}};
}

}  // namespace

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
    rows.push_back(
        {FormatGrouped(separators, 0, 100 - 10 * k) + "%", FormatGrouped(separators, 0, duty.shares[k]) + "%"});
  }
  PrintTable(out, rows);
  out << '\n';
  for (const std::string& line : MeasuredDutyLines(duty, separators)) out << line << '\n';
}

nlohmann::ordered_json MeasuredDutyJson(const std::string& log, ReadingKind kind, const MeasuredDuty& duty) {
  nlohmann::ordered_json shares = nlohmann::ordered_json::object();
  for (int k = 0; k < 10; ++k) shares[std::to_string(100 - 10 * k)] = duty.shares[k];
  const std::array<int, 3> hours = RunningHoursFields(duty);
  return {
      {"log", log},
      {"column", duty.column},
      {"kind", KindName(kind)},
      {"fraction", duty.fraction},
      {"timed", duty.timed},
      {"dutyCycle", shares},
      {"runningShare", duty.runningShare},
      {"runningHoursPerYear", duty.hoursPerYear},
      {"hoursPerDay", hours[0]},
      {"daysPerWeek", hours[1]},
      {"weeksPerYear", hours[2]},
      {"readings", duty.readings},
      {"stopped", duty.stopped},
      {"skippedLines", Lines(duty.skipped, duty.skippedLines)},
      {"gaps", {{"count", duty.gaps}, {"hours", duty.gapHours}, {"first", duty.gapLines}}},
  };
}

}  // namespace fvx
