#pragma once
// How a plant's log is laid out, told from its first lines: the separator (tab, semicolon or
// comma), the decimal mark, whether the first line names the columns, which column holds the
// time and which hold numbers.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/dutylog/LogTime.h"

namespace fvx {

struct LogColumn {
  std::string name;  // from the header line, else its number from 1
  bool numbers = false;
  bool times = false;
  // The first line of the sample whose value in this column is neither a number nor blank.
  std::optional<std::int64_t> firstTextLine;
  std::string firstText;
};

struct LogLayout {
  char separator = 0;  // 0 when every line is one field
  char decimal = '.';
  bool header = false;
  std::size_t sampleReadings = 0;  // lines of the sample below the header
  std::vector<LogColumn> columns;
  std::optional<std::size_t> timeColumn;
  DateOrder dateOrder = DateOrder::Unknown;  // as the sample tells it
  bool dayMonthDates = false;                // the times are dates of day and month, not ISO
  // The columns of numbers other than the time, by index.
  std::vector<std::size_t> NumberColumns() const;
};

struct SampleLine {
  std::int64_t number;  // from 1
  std::string text;
};

// The layout of the log that begins with `sample`, its non-blank lines in order; nothing for an
// empty sample.
std::optional<LogLayout> LayoutOf(const std::vector<SampleLine>& sample);

}  // namespace fvx
