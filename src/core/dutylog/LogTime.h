#pragma once
// The time of a reading as a plant's log writes it: ISO 8601 ("2024-03-01T14:05:00",
// "2024-03-01 14:05", a "Z" or an offset such as "+01:00"), or a date with the day and month in
// either order ("01/03/2024 14:05", "1.3.2024", "01-03-2024"), which only the user or a day
// above 12 can tell apart. Times are milliseconds since 1970-01-01 00:00 in the log's own zone.
#include <cstdint>
#include <optional>
#include <string_view>

namespace fvx {

enum class DateOrder { Unknown, DayMonth, MonthDay };

// `order` is used for a date whose day and month can be taken either way; Unknown takes such a
// date day first. Nothing for a text that is no time.
std::optional<std::int64_t> ReadLogTime(std::string_view text, DateOrder order);
// What the text tells of the order: DayMonth when its first number cannot be a month, MonthDay
// when its second cannot, else Unknown (also for ISO dates, which have one order).
DateOrder OrderShownBy(std::string_view text);
// True for a date of day and month, which the order decides (no ISO date).
bool OrderMatters(std::string_view text);
// True for a text that reads as a time, in any order.
bool IsLogTime(std::string_view text);

}  // namespace fvx
