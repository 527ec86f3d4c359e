/*
 * Turns the text of a time into milliseconds by trying the ISO form first and then a date of
 * numbers, whose order the caller gives. The small readers take characters off the front of a view
 * they share by reference, so the order of the calls is the grammar, and what one step leaves is
 * the input of the next. A text with anything left over at the end is refused. ReadIso and
 * ReadNumbered carry all the public functions, so a change to either also alters which columns
 * count as times.
 */
#include "core/dutylog/LogTime.h"

#include <chrono>

namespace fvx {
namespace {

// Reads `count` digits (or up to `count` when `upTo`) at the front of `text`.
std::optional<int> Digits(std::string_view& text, int count, bool upTo = false) {
  int value = 0;
  int read = 0;
  while (read < count && !text.empty() && text.front() >= '0' && text.front() <= '9') {
    value = value * 10 + (text.front() - '0');
    text.remove_prefix(1);
    ++read;
  }
  // Without `upTo` the count is exact, so the month of "2024-3-01" fails. Digits beyond `count`
  // stay in `text` for the next step to refuse.
  if (read == 0 || (!upTo && read < count)) return std::nullopt;
  return value;
}

bool Take(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

struct CivilDate {
  int year, month, day;
};

std::optional<std::int64_t> DayNumber(CivilDate date) {
  const std::chrono::year_month_day ymd{std::chrono::year{date.year},
                                        std::chrono::month(static_cast<unsigned>(date.month)),
                                        std::chrono::day(static_cast<unsigned>(date.day))};
  // ok() knows the length of each month and the leap years: 29 February passes for 2024 and not
  // for 2023.
  if (date.month < 1 || date.month > 12 || date.day < 1 || !ymd.ok()) return std::nullopt;
  return std::chrono::sys_days(ymd).time_since_epoch().count();
}

// "hh:mm[:ss[.fff]]", after the date's "T" or blank; milliseconds of the day.
std::optional<std::int64_t> TimeOfDay(std::string_view& text) {
  const auto hours = Digits(text, 2, true);
  if (!hours || !Take(text, ':')) return std::nullopt;
  const auto minutes = Digits(text, 2);
  // Hour 24 is taken and runs on into the next day: "24:00" gives 86400000.
  if (!minutes || *hours > 24 || *minutes > 59) return std::nullopt;
  std::int64_t ms = (*hours * 60LL + *minutes) * 60000;
  if (Take(text, ':')) {
    const auto seconds = Digits(text, 2);
    if (!seconds || *seconds > 60) return std::nullopt;
    ms += *seconds * 1000LL;
    if (Take(text, '.') || Take(text, ',')) {
      // The first digit is worth 100 ms, so ".25" adds 200 + 50. After three digits the scale is
      // 0, and further ones are read but add nothing.
      int scale = 100;
      bool any = false;
      while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        ms += (text.front() - '0') * scale;
        scale /= 10;
        text.remove_prefix(1);
        any = true;
      }
      if (!any) return std::nullopt;
    }
  }
  return ms;
}

// The zone after an ISO time: nothing, "Z", or "+hh[:mm]" / "-hh[:mm]"; the offset in milliseconds.
std::optional<std::int64_t> ZoneOffset(std::string_view& text) {
  if (text.empty()) return 0;
  if (Take(text, 'Z')) return 0;
  // The sign is noted before Take removes it from the text.
  const bool minus = text.front() == '-';
  if (!Take(text, '+') && !Take(text, '-')) return std::nullopt;
  const auto hours = Digits(text, 2);
  if (!hours) return std::nullopt;
  // The colon may be left out: "+01:30" and "+0130" both give 5400000.
  Take(text, ':');
  int minutes = 0;
  if (!text.empty()) {
    const auto m = Digits(text, 2);
    if (!m) return std::nullopt;
    minutes = *m;
  }
  const std::int64_t offset = (*hours * 60LL + minutes) * 60000;
  return minus ? -offset : offset;
}

// The part after the date: nothing, or a separator and the time of day.
std::optional<std::int64_t> AfterDate(std::string_view text, bool iso) {
  if (text.empty()) return 0;
  if (!Take(text, 'T') && !Take(text, ' ')) return std::nullopt;
  while (Take(text, ' ')) {
  }
  auto ms = TimeOfDay(text);
  if (!ms) return std::nullopt;
  // The offset is taken off, so 14:05+01:00 becomes 13:05. The result may fall below zero, as
  // 00:30+01:00 gives -1800000, and ReadIso's sum then lands on the day before. A numbered date
  // takes no zone, so one written after it is left over and refused.
  if (iso) {
    const auto offset = ZoneOffset(text);
    if (!offset) return std::nullopt;
    *ms -= *offset;
  }
  return text.empty() ? ms : std::nullopt;
}

std::optional<std::int64_t> ReadIso(std::string_view text) {
  const auto year = Digits(text, 4);
  if (!year || !Take(text, '-')) return std::nullopt;
  const auto month = Digits(text, 2);
  if (!month || !Take(text, '-')) return std::nullopt;
  const auto day = Digits(text, 2);
  if (!day) return std::nullopt;
  const auto days = DayNumber({*year, *month, *day});
  const auto ms = days ? AfterDate(text, true) : std::nullopt;
  if (!ms) return std::nullopt;
  return *days * 86400000LL + *ms;
}

// A date of two numbers of one or two digits and a year, split by "/", "." or "-", and its time.
struct NumberedDate {
  int first, second, year;
  std::int64_t ms;
};

std::optional<NumberedDate> ReadNumbered(std::string_view text) {
  const auto first = Digits(text, 2, true);
  if (!first || text.empty()) return std::nullopt;
  const char mark = text.front();
  if (mark != '/' && mark != '.' && mark != '-') return std::nullopt;
  text.remove_prefix(1);
  const auto second = Digits(text, 2, true);
  // The same mark must stand twice, so "1/3.2024" is no date, and neither is a plain number such
  // as "12.5".
  if (!second || !Take(text, mark)) return std::nullopt;
  const std::size_t before = text.size();
  auto year = Digits(text, 4, true);
  // The year is measured by the characters taken, as its value cannot tell "24" from "0024". Two
  // digits mean 2000 to 2099; one or three are refused.
  if (!year || (before - text.size() != 4 && before - text.size() != 2)) return std::nullopt;
  if (before - text.size() == 2) *year += 2000;
  const auto ms = AfterDate(text, false);
  if (!ms) return std::nullopt;
  // The two numbers are not checked against the calendar here, since which is the month is still
  // open; DayNumber does that in ReadLogTime.
  return NumberedDate{*first, *second, *year, *ms};
}

}  // namespace

std::optional<std::int64_t> ReadLogTime(std::string_view text, DateOrder order) {
  // The two forms cannot both match: ReadNumbered takes two digits of a four-digit year and then
  // finds a digit where a mark must be.
  if (const auto iso = ReadIso(text)) return iso;
  const auto date = ReadNumbered(text);
  if (!date) return std::nullopt;
  const bool monthFirst = order == DateOrder::MonthDay;
  // The order given is not turned round when it fails: "03/15/2024" read day first has month 15
  // and gives nothing.
  const auto days =
      DayNumber({date->year, monthFirst ? date->first : date->second, monthFirst ? date->second : date->first});
  if (!days) return std::nullopt;
  return *days * 86400000LL + date->ms;
}

DateOrder OrderShownBy(std::string_view text) {
  const auto date = ReadNumbered(text);
  if (!date) return DateOrder::Unknown;
  if (date->first > 12) return DateOrder::DayMonth;
  if (date->second > 12) return DateOrder::MonthDay;
  return DateOrder::Unknown;
}

bool OrderMatters(std::string_view text) { return !ReadIso(text) && ReadNumbered(text); }

bool IsLogTime(std::string_view text) {
  // Both orders are tried, so "15/03/2024" and "03/15/2024" each count as a time.
  return ReadLogTime(text, DateOrder::DayMonth) || ReadLogTime(text, DateOrder::MonthDay);
}

}  // namespace fvx
