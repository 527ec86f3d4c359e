/*
 * Tells a log's separator, decimal mark, header and column kinds from a sample of its first lines.
 * LayoutOf runs the steps in a fixed order, as the later ones rest on the earlier: the decimal
 * vote needs the separator, the header test needs both, and sorting the columns needs all three.
 * The steps cut the sample afresh through SplitLogFields and gather what they find in one
 * LogLayout. An unclear sample still gives a layout, with one field a line, a decimal point or
 * numbered names.
 */
#include "core/dutylog/LogLayout.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "core/dutylog/LogFields.h"
#include "core/dutylog/LogNumber.h"

namespace fvx {
namespace {

using Fields = std::vector<std::string_view>;

// The field count most lines share, and how many share it.
std::pair<std::size_t, std::size_t> CommonCount(const std::vector<SampleLine>& sample, char separator) {
  std::map<std::size_t, std::size_t> counts;
  Fields fields;
  for (const SampleLine& line : sample) {
    SplitLogFields(line.text, separator, fields);
    ++counts[fields.size()];
  }
  // The map runs from small counts to large and max_element keeps the first maximum, so a tie goes
  // to the smaller count: two lines of 1 field and two of 3 give {1, 2}. The sample must not be
  // empty, or `most` could not be dereferenced.
  const auto most =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return *most;
}

bool DigitsOnly(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A field of digits, one mark and digits votes for that mark as the decimal one.
void Vote(std::string_view field, std::array<int, 2>& votes) {
  if (!field.empty() && (field.front() == '-' || field.front() == '+')) field.remove_prefix(1);
  for (const char mark : {'.', ','}) {
    const std::size_t at = field.find(mark);
    // A second mark of either kind spoils the vote, so "1.3.2024" counts for neither. "1.234,5"
    // gets past this test for its comma, but then fails on the point among the digits before it.
    if (at == std::string_view::npos || field.find_first_of(".,", at + 1) != std::string_view::npos) continue;
    // Digits are needed after the mark but not before it: ",5" votes and "5," does not. votes[0]
    // counts points and votes[1] commas.
    if ((at == 0 || DigitsOnly(field.substr(0, at))) && DigitsOnly(field.substr(at + 1))) ++votes[mark == ','];
  }
}

char DecimalOf(const std::vector<SampleLine>& sample, char separator) {
  if (separator == ',') return '.';
  std::array<int, 2> votes{};
  Fields fields;
  for (const SampleLine& line : sample) {
    SplitLogFields(line.text, separator, fields);
    for (std::string_view field : fields) Vote(field, votes);
  }
  // A tie, or a sample of whole numbers without votes, gives the point.
  return votes[1] > votes[0] ? ',' : '.';
}

bool IsValue(std::string_view field, char decimal) { return ReadLogNumber(field, decimal) || IsLogTime(field); }

// The first of tab, semicolon and comma that splits most lines into the same number of fields, at
// least two; a semicolon wins over the comma a decimal comma would split at. A header line of one
// name tells a single column: "12,5" under the name "Flow" is no pair of columns.
char SeparatorOf(const std::vector<SampleLine>& sample) {
  Fields header;
  for (const char candidate : {'\t', ';', ','}) {
    const auto [count, lines] = CommonCount(sample, candidate);
    SplitLogFields(sample.front().text, candidate, header);
    // The decimal mark is not known yet. Asking with a comma accepts both "12,5" and "12.5", since
    // ReadLogNumber lets a point pass where the text has no comma.
    const bool names = std::none_of(header.begin(), header.end(), [](std::string_view f) { return IsValue(f, ','); });
    // More than half of the lines must agree: 6 of 10 will do, 5 of 10 will not.
    if (count >= 2 && lines * 2 > sample.size() && (!names || header.size() > 1)) return candidate;
  }
  return 0;
}

// The first line names the columns when one of its fields is no value where the lines below
// hold values.
bool HasHeader(const std::vector<SampleLine>& sample, char separator, char decimal) {
  Fields first;
  SplitLogFields(sample.front().text, separator, first);
  // With no line below to compare, one field that is neither blank nor a value makes the only line
  // a header.
  if (sample.size() == 1) {
    return std::any_of(first.begin(), first.end(),
                       [&](std::string_view f) { return !f.empty() && !IsValue(f, decimal); });
  }
  Fields second;
  SplitLogFields(sample[1].text, separator, second);
  for (std::size_t c = 0; c < first.size() && c < second.size(); ++c) {
    if (!IsValue(first[c], decimal) && IsValue(second[c], decimal)) return true;
  }
  return false;
}

void ClassifyColumns(const std::vector<SampleLine>& sample, LogLayout& layout) {
  const std::size_t columns = layout.columns.size();
  std::vector<std::size_t> numbers(columns), times(columns), filled(columns);
  Fields fields;
  for (std::size_t i = layout.header ? 1 : 0; i < sample.size(); ++i) {
    SplitLogFields(sample[i].text, layout.separator, fields);
    for (std::size_t c = 0; c < columns && c < fields.size(); ++c) {
      // Blanks stay out of `filled`, so a column with few entries is judged by those it has.
      if (fields[c].empty()) continue;
      ++filled[c];
      if (ReadLogNumber(fields[c], layout.decimal)) {
        ++numbers[c];
      } else if (IsLogTime(fields[c])) {
        ++times[c];
        // The first date that shows its order settles it for the whole log; later dates are not
        // asked.
        if (layout.dateOrder == DateOrder::Unknown) layout.dateOrder = OrderShownBy(fields[c]);
        layout.dayMonthDates = layout.dayMonthDates || OrderMatters(fields[c]);
      }
      // A time counts as text here too, so a column picked for its numbers can point to the line
      // that spoils it.
      if (!ReadLogNumber(fields[c], layout.decimal) && !layout.columns[c].firstTextLine) {
        layout.columns[c].firstTextLine = sample[i].number;
        layout.columns[c].firstText = std::string(fields[c]);
      }
    }
  }
  for (std::size_t c = 0; c < columns; ++c) {
    LogColumn& column = layout.columns[c];
    // Of 10 filled fields, 8 times make a column of times, while numbers need more than half, so
    // 6. A column without entries becomes neither.
    column.times = filled[c] > 0 && times[c] * 10 >= filled[c] * 8;
    column.numbers = !column.times && numbers[c] * 2 > filled[c];
    // Only the first column of times becomes the time column; later ones keep their `times` mark.
    if (column.times && !layout.timeColumn) layout.timeColumn = c;
  }
}

}  // namespace

std::vector<std::size_t> LogLayout::NumberColumns() const {
  std::vector<std::size_t> indices;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].numbers) indices.push_back(c);
  }
  return indices;
}

std::optional<LogLayout> LayoutOf(const std::vector<SampleLine>& sample) {
  if (sample.empty()) return std::nullopt;
  LogLayout layout;
  layout.separator = SeparatorOf(sample);
  layout.decimal = DecimalOf(sample, layout.separator);
  layout.header = HasHeader(sample, layout.separator, layout.decimal);
  layout.sampleReadings = sample.size() - (layout.header ? 1 : 0);
  Fields first;
  SplitLogFields(sample.front().text, layout.separator, first);
  // The larger count keeps every field of the first line and still covers the lines below: 3 names
  // above lines of 4 fields give a fourth column named "4".
  const std::size_t count = std::max(first.size(), CommonCount(sample, layout.separator).first);
  for (std::size_t c = 0; c < count; ++c) {
    const bool named = layout.header && c < first.size() && !first[c].empty();
    layout.columns.emplace_back().name = named ? Unquoted(first[c]) : std::to_string(c + 1);
  }
  ClassifyColumns(sample, layout);
  return layout;
}

}  // namespace fvx
