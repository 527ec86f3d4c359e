#pragma once
// Reading a plant's log into a duty cycle: the ten shares of the running time at each flow step,
// whole percent totalling 100, the running hours a year they imply, and what was counted on the
// way. The log is read as a stream, line by line, so its length does not matter.
#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "core/dutylog/LogLayout.h"
#include "core/dutylog/ReadingScale.h"

namespace fvx {

struct DutyLogRequest {
  std::string column;  // a column's name or its number from 1; empty for the one column of numbers
  ReadingScale scale;
  DateOrder dateOrder = DateOrder::Unknown;  // for dates that can be read either way
  std::string stoppedValue;                  // a value of the column that marks the drive stopped
};

enum class DutyLogProblem {
  Empty,
  NoNumbers,
  SeveralColumns,
  NoSuchColumn,
  TextColumn,
  NoFullScale,
  TimeBack,
  OverFullScale,
  DateOrderUnknown,
  NoReadings,
  NothingRunning,
};

struct DutyLogError {
  DutyLogProblem problem = DutyLogProblem::Empty;
  std::int64_t line = 0;  // the line at fault, from 1; 0 for the whole log
  std::string text;       // the column or value at fault
  double value = 0;       // the full scale a value is above
  std::int64_t earlierLine = 0;
  std::vector<std::string> columns;  // the columns of numbers, when several
  std::string found;                 // the text found in a column of text
};

struct MeasuredDuty {
  std::string column;
  bool timed = false;
  bool fraction = false;         // a flow in % that the log gives as a fraction of design
  std::array<int, 10> shares{};  // whole percent of the running time, 100 % flow first
  std::array<std::int64_t, 10> weights{};
  double runningShare = 0;  // of the logged time (of the readings without times)
  double hoursPerYear = 0;  // the running share of 8,760 hours
  std::int64_t readings = 0;
  std::int64_t stopped = 0;
  std::int64_t skipped = 0;
  std::vector<std::int64_t> skippedLines;  // the first few
  std::int64_t gaps = 0;
  double gapHours = 0;
  std::vector<std::int64_t> gapLines;  // the first few, each the line after its gap
};

struct DutyLogOutcome {
  std::optional<LogLayout> layout;
  std::optional<MeasuredDuty> duty;
  std::optional<DutyLogError> error;
};

// The layout told from the first lines of `in`, which is read from its start.
std::optional<LogLayout> SniffDutyLog(std::istream& in);
// `in` must be able to go back to its start: dates whose order is not told by the first lines
// are looked through once before the readings are.
DutyLogOutcome ReadDutyLog(std::istream& in, const DutyLogRequest& request);

}  // namespace fvx
