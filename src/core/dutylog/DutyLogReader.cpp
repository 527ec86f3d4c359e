/*
 * Turns a log stream into a measured duty cycle in two or three passes. A sample of the first
 * lines settles the layout, a further pass looks for a telling date if the day and month order is
 * still open, and the last pass bins the readings. Column, full scale and date order are checked
 * before that last pass, so a request that does not fit ends before anything is tallied. Lines
 * without a reading are counted and passed over, while a time that goes back or a flow above full
 * scale ends the run with an error.
 */
#include "core/dutylog/DutyLogReader.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <string_view>
#include <variant>

#include "core/dutylog/DutyTally.h"
#include "core/dutylog/LargestRemainder.h"
#include "core/dutylog/LogFields.h"
#include "core/dutylog/LogLines.h"
#include "core/dutylog/LogNumber.h"

namespace fvx {
namespace {

constexpr std::size_t kSampleLines = 200;
constexpr double kHoursOfYear = 8760;

std::vector<SampleLine> SampleOf(std::istream& in) {
  std::vector<SampleLine> sample;
  LogLines lines(in);
  std::string_view line;
  std::int64_t number = 0;
  while (sample.size() < kSampleLines && lines.Next(line, number)) {
    if (!lines.Cut()) sample.push_back({number, std::string(line)});
  }
  return sample;
}

DutyLogError Fault(DutyLogProblem problem, std::int64_t line = 0, std::string_view text = {}) {
  DutyLogError error;
  error.problem = problem;
  error.line = line;
  error.text = std::string(text);
  return error;
}

// Compares without regard to case. The sizes are compared first because std::equal reads as many
// characters of b as a has, and the casts are needed because tolower is undefined for negative
// char values.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool DigitsOnly(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The column the request names, or the error that none fits.
std::variant<std::size_t, DutyLogError> ColumnOf(const LogLayout& layout, const DutyLogRequest& request) {
  // Without a named column the choice must be unambiguous: two columns of numbers give an error
  // that lists both names.
  if (request.column.empty()) {
    const std::vector<std::size_t> numbers = layout.NumberColumns();
    if (numbers.size() == 1) return numbers.front();
    if (numbers.empty()) return Fault(DutyLogProblem::NoNumbers);
    DutyLogError several = Fault(DutyLogProblem::SeveralColumns);
    for (const std::size_t c : numbers) several.columns.push_back(layout.columns[c].name);
    return several;
  }
  // Names are tried before numbers, so a column headed "3" is found by that name even if it is not
  // the third. Of equal names the first wins.
  std::optional<std::size_t> found;
  for (std::size_t c = 0; c < layout.columns.size() && !found; ++c) {
    if (SameText(layout.columns[c].name, request.column)) found = c;
  }
  // At most five digits keep stoul within range. "2" becomes index 1, while "0" or a number past
  // the last column ends as NoSuchColumn.
  if (!found && DigitsOnly(request.column) && request.column.size() < 6) {
    const std::size_t number = std::stoul(request.column);
    if (number >= 1 && number <= layout.columns.size()) found = number - 1;
  }
  if (!found) return Fault(DutyLogProblem::NoSuchColumn, 0, request.column);
  const LogColumn& column = layout.columns[*found];
  // A column of stop marks and numbers holds readings too.
  if (!column.numbers && request.stoppedValue.empty()) {
    DutyLogError text = Fault(DutyLogProblem::TextColumn, column.firstTextLine.value_or(0), column.name);
    text.found = column.firstText;
    return text;
  }
  return *found;
}

// The order a date of day and month is read in: the user's, the first lines', or the first date
// further down that tells it. Unknown when no date of the log does.
DateOrder OrderOfDates(std::istream& in, const LogLayout& layout, const DutyLogRequest& request) {
  if (request.dateOrder != DateOrder::Unknown) return request.dateOrder;
  if (layout.dateOrder != DateOrder::Unknown) return layout.dateOrder;
  // No date here depends on the order, so a known value is returned, which keeps ReadDutyLog from
  // stopping with DateOrderUnknown.
  if (!layout.timeColumn || !layout.dayMonthDates) return DateOrder::DayMonth;
  LogLines lines(in);
  std::string_view line;
  std::int64_t number = 0;
  std::vector<std::string_view> fields;
  while (lines.Next(line, number)) {
    if (lines.Cut()) continue;
    SplitLogFields(line, layout.separator, fields);
    if (fields.size() <= *layout.timeColumn) continue;
    const std::string_view time = fields[*layout.timeColumn];
    if (const DateOrder shown = OrderShownBy(time); shown != DateOrder::Unknown) return shown;
  }
  return DateOrder::Unknown;
}

// Tallies the lines of the last pass and turns the tally into the outcome. The layout and request
// are held by reference and must outlive it. fields_ is reused for each line and holds views into
// that line, so it must not be read once Line has returned.
class Reading {
 public:
  Reading(const LogLayout& layout, const DutyLogRequest& request, std::size_t column, DateOrder order)
      : layout_(layout),
        request_(request),
        column_(column),
        order_(order),
        percent_(BordersOf(request.scale)),
        fraction_(BordersOf(request.scale, true)) {}

  // False when the log cannot be read on; `error` says why.
  bool Line(std::string_view line, std::int64_t number, std::optional<DutyLogError>& error) {
    SplitLogFields(line, layout_.separator, fields_);
    if (fields_.size() <= column_) return Skip(number);
    const std::string_view field = fields_[column_];
    std::optional<double> value;
    // The stop mark is tested before the number, so a mark that is itself a number, such as -1,
    // still means stopped. The value then stays empty and the reading goes to step 0.
    if (request_.stoppedValue.empty() || !SameText(field, request_.stoppedValue)) {
      value = ReadLogNumber(field, layout_.decimal);
      if (!value) return Skip(number);
    }
    std::optional<std::int64_t> time;
    if (layout_.timeColumn) {
      if (fields_.size() <= *layout_.timeColumn) return Skip(number);
      const std::string_view text = fields_[*layout_.timeColumn];
      time = ReadLogTime(text, order_);
      if (!time) return Skip(number);
      // Equal times pass; only a step back is an error. The comparison is with the last line whose
      // value and time could both be read, since skipped lines leave lastTime_ alone.
      if (lastTime_ && *time < *lastTime_) {
        error = Fault(DutyLogProblem::TimeBack, number, text);
        error->earlierLine = lastLine_;
        return false;
      }
      lastTime_ = time;
      lastLine_ = number;
    }
    // A value equal to the full scale is still accepted.
    if (value && request_.scale.kind == ReadingKind::FlowUnit && *value > request_.scale.fullScale) {
      error = Fault(DutyLogProblem::OverFullScale, number, field);
      error->value = request_.scale.fullScale;
      return false;
    }
    if (value) largest_ = std::max(largest_.value_or(*value), *value);
    // The order of the pair must match the way Finish asks for: 0 for percent, 1 for fraction.
    tally_.Add(number, time,
               value ? DutyTally::Steps{percent_.StepOf(*value), fraction_.StepOf(*value)} : DutyTally::Steps{0, 0});
    return true;
  }

  // A line that holds no reading: counted, and its number kept among the first few.
  bool Skip(std::int64_t number) {
    // The count goes on after the list of line numbers is full.
    ++skipped_;
    if (skippedLines_.size() < DutyTally::kLinesKept) skippedLines_.push_back(number);
    return true;
  }

  DutyLogOutcome Finish(const LogLayout& layout) const {
    // The whole log decides: a largest value of 0.95 makes it a log of fractions, while a single
    // reading of 40 makes it percent. With no value but stop marks, largest_ is empty and percent
    // is kept.
    const bool fraction = request_.scale.kind == ReadingKind::FlowPercent && largest_ && *largest_ <= 1;
    const TallyTotals totals = tally_.Totals(fraction ? 1 : 0);
    MeasuredDuty duty;
    duty.column = layout.columns[column_].name;
    duty.timed = layout.timeColumn.has_value();
    duty.fraction = fraction;
    // Turns the order round: weights[0] takes step 10 (100 % flow) and weights[9] step 1 (10 %).
    // Step 0, stopped, is left out, so the shares are of running time alone.
    for (std::size_t k = 0; k < 10; ++k) duty.weights[k] = totals.weight[10 - k];
    const std::int64_t running = std::accumulate(duty.weights.begin(), duty.weights.end(), std::int64_t{0});
    for (const std::int64_t n : totals.readings) duty.readings += n;
    duty.stopped = totals.readings[0];
    duty.skipped = skipped_;
    duty.skippedLines = skippedLines_;
    duty.gaps = totals.gaps;
    duty.gapHours = static_cast<double>(totals.gapMs) / 3'600'000.0;
    duty.gapLines = totals.gapLines;
    if (duty.readings == 0) return {layout, std::nullopt, Fault(DutyLogProblem::NoReadings)};
    // Must come before LargestRemainderPercent, which divides by the sum of the weights.
    if (running == 0) return {layout, std::nullopt, Fault(DutyLogProblem::NothingRunning)};
    duty.shares = LargestRemainderPercent(duty.weights);
    // Gaps are in neither term. Six hours running and two stopped give 0.75, or 6,570 hours a
    // year.
    duty.runningShare = static_cast<double>(running) / static_cast<double>(running + totals.weight[0]);
    duty.hoursPerYear = duty.runningShare * kHoursOfYear;
    return {layout, duty, std::nullopt};
  }

 private:
  const LogLayout& layout_;
  const DutyLogRequest& request_;
  std::size_t column_;
  DateOrder order_;
  StepBorders percent_, fraction_;
  std::vector<std::string_view> fields_;
  DutyTally tally_;
  std::optional<double> largest_;
  std::optional<std::int64_t> lastTime_;
  std::int64_t lastLine_ = 0;
  std::int64_t skipped_ = 0;
  std::vector<std::int64_t> skippedLines_;
};

}  // namespace

std::optional<LogLayout> SniffDutyLog(std::istream& in) { return LayoutOf(SampleOf(in)); }

DutyLogOutcome ReadDutyLog(std::istream& in, const DutyLogRequest& request) {
  const std::optional<LogLayout> layout = SniffDutyLog(in);
  if (!layout) return {std::nullopt, std::nullopt, Fault(DutyLogProblem::Empty)};
  if (layout->sampleReadings == 0) return {layout, std::nullopt, Fault(DutyLogProblem::NoReadings)};
  const auto column = ColumnOf(*layout, request);
  if (const auto* error = std::get_if<DutyLogError>(&column)) return {layout, std::nullopt, *error};
  // A flow in percent needs no full scale. The negated test refuses not-a-number along with zero
  // and negative values.
  if (request.scale.kind != ReadingKind::FlowPercent && !(request.scale.fullScale > 0)) {
    return {layout, std::nullopt, Fault(DutyLogProblem::NoFullScale)};
  }
  const DateOrder order = OrderOfDates(in, *layout, request);
  if (layout->timeColumn && order == DateOrder::Unknown) {
    return {layout, std::nullopt, Fault(DutyLogProblem::DateOrderUnknown)};
  }
  Reading reading(*layout, request, std::get<std::size_t>(column), order);
  LogLines lines(in);
  std::string_view line;
  std::int64_t number = 0;
  // The header is taken off first, or it would go through Line as if it held a reading.
  if (layout->header) lines.Next(line, number);
  std::optional<DutyLogError> error;
  while (lines.Next(line, number)) {
    // A cut line may have lost part of its fields, so it is counted as skipped and not parsed.
    if (lines.Cut()) {
      reading.Skip(number);
    } else if (!reading.Line(line, number, error)) {
      return {layout, std::nullopt, error};
    }
  }
  return reading.Finish(*layout);
}

}  // namespace fvx
