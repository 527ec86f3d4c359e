/*
 * Puts the outcome of reading a log into words: DutyLogErrorText for a read that failed,
 * MeasuredDutyLines for one that gave a duty cycle. Both join phrases of the text table to numbers
 * written with the caller's separators. No blank is added between a phrase and its number, so a
 * reworded phrase has to bring its own. RunningHoursFields also serves the dialog's OK, so the
 * hours listed are the ones the wizard is given.
 */
#include "core/dutylog/MeasuredDutyText.h"

#include <algorithm>
#include <cmath>

#include "core/dutylog/MeasuredDutyTexts.h"

namespace fvx {
namespace {

namespace t = measured_duty_text;

std::string Text(const char* key) { return MeasuredDutyTexts().Text(key); }

std::string Count(const Separators& separators, std::int64_t n) {
  return FormatGrouped(separators, 0, static_cast<double>(n));
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string LineList(const Separators& separators, const std::vector<std::int64_t>& lines, std::int64_t all) {
  if (lines.empty()) return {};
  std::string list = Text(all == 1 ? t::OneLine : t::Lines);
  for (std::size_t i = 0; i < lines.size(); ++i) list += (i ? ", " : "") + Count(separators, lines[i]);
  // `lines` may hold fewer numbers than `all` counts: 4 and 9 of 5 lines end in "4, 9, ...)", of 2
  // lines in "4, 9)". Only the closing bracket is added here, so the phrase in front must open it.
  return list + (static_cast<std::int64_t>(lines.size()) < all ? ", ...)" : ")");
}

std::string AtLine(const Separators& separators, std::int64_t line) {
  return Text(t::LinePrefix) + Count(separators, line);
}

}  // namespace

std::string ShownLogValue(const Separators& separators, double value) {
  int decimals = 0;
  // Finds the fewest decimals, at most three, that show the value: 50 takes none, 12.5 takes one
  // and 0.1234 stops at three. The tolerance keeps binary rounding from adding decimals.
  while (decimals < 3 &&
         std::abs(value * std::pow(10.0, decimals) - std::round(value * std::pow(10.0, decimals))) > 1e-9) {
    ++decimals;
  }
  return FormatGrouped(separators, decimals, value);
}

std::string DutyLogErrorText(const DutyLogError& error, ReadingKind kind, const Separators& separators) {
  switch (error.problem) {
    case DutyLogProblem::Empty: return Text(t::Empty);
    case DutyLogProblem::NoNumbers: return Text(t::NoNumbers);
    case DutyLogProblem::SeveralColumns: {
      std::string names;
      for (const std::string& name : error.columns) names += (names.empty() ? "" : ", ") + Quoted(name);
      return Text(t::SeveralColumns) + names + ".";
    }
    case DutyLogProblem::NoSuchColumn: return Text(t::NoSuchColumn) + Quoted(error.text) + ".";
    case DutyLogProblem::TextColumn:
      if (error.line == 0) return Text(t::NoNumbers);
      return AtLine(separators, error.line) + Text(t::TextColumn) + Quoted(error.found) + " (" + error.text + ").";
    case DutyLogProblem::NoFullScale:
      // The same problem is worded by the kind of reading, to name the figure that is lacking.
      return Text(kind == ReadingKind::SpeedHz   ? t::NoNominalHz
                  : kind == ReadingKind::PowerKw ? t::NoFullPower
                                                 : t::NoFullScale);
    case DutyLogProblem::TimeBack:
      return AtLine(separators, error.line) + Text(t::TimeBack) + Count(separators, error.earlierLine) + " (" +
             Quoted(error.text) + ").";
    case DutyLogProblem::OverFullScale:
      return AtLine(separators, error.line) + Text(t::OverFullScale) + ShownLogValue(separators, error.value) + " (" +
             error.text + ").";
    case DutyLogProblem::DateOrderUnknown: return Text(t::DateOrderUnknown);
    case DutyLogProblem::NoReadings: return Text(t::NoReadings);
    case DutyLogProblem::NothingRunning: return Text(t::NothingRunning);
  }
  // The switch has no default, so a compiler that checks enums can point out a problem without a
  // text.
  return {};
}

std::vector<std::string> MeasuredDutyLines(const MeasuredDuty& duty, const Separators& separators) {
  std::vector<std::string> lines;
  lines.push_back(Text(t::Readings) + Count(separators, duty.readings) + Text(t::StoppedReadings) +
                  Count(separators, duty.stopped));
  lines.push_back(Text(t::SkippedLines) + Count(separators, duty.skipped) +
                  LineList(separators, duty.skippedLines, duty.skipped));
  // Gaps are listed only for a timed log.
  if (duty.timed) {
    lines.push_back(Text(t::Gaps) + Count(separators, duty.gaps) + ", " + FormatGrouped(separators, 1, duty.gapHours) +
                    Text(t::GapHours) + LineList(separators, duty.gapLines, duty.gaps));
  }
  // runningShare is a fraction, so 0.6 is shown as 60 with one decimal; the closing words say
  // whether it is a share of the logged time or of the readings.
  lines.push_back(Text(t::RunningHours) + FormatGrouped(separators, 0, duty.hoursPerYear) + " (" +
                  FormatGrouped(separators, 1, duty.runningShare * 100) +
                  Text(duty.timed ? t::OfLoggedTime : t::OfReadings));
  // These fields are rounded to whole hours a day, so their product may differ from the hours a
  // year above.
  const std::array<int, 3> fields = RunningHoursFields(duty);
  lines.push_back(Text(t::HoursAsFields) + Count(separators, fields[0]) + ", " + Count(separators, fields[1]) + ", " +
                  Count(separators, fields[2]));
  if (duty.fraction) lines.push_back(Text(t::FractionNote));
  return lines;
}

std::array<int, 3> RunningHoursFields(const MeasuredDuty& duty) {
  // A share of 0.6 gives 14.4 and so 14 hours; 0.01 gives 0.24, which rounds to 0 and is raised to
  // 1. The other two fields are fixed, so only this one follows the log.
  const int hoursPerDay = std::clamp(static_cast<int>(std::lround(24 * duty.runningShare)), 1, 24);
  return {hoursPerDay, 7, 52};
}

}  // namespace fvx
