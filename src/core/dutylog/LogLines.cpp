/*
 * Cuts a stream into lines through a fixed buffer. Next asks ReadLine for lines until one is not
 * blank; ReadLine joins a line from the pieces the buffer holds, and Fill loads the buffer again
 * once it is used up.
 */
#include "core/dutylog/LogLines.h"

#include <cstring>

namespace fvx {

LogLines::LogLines(std::istream& in) : in_(in) {
  // A stream already read to its end would refuse the seek while its fail bit is set, so the state
  // is cleared first.
  in_.clear();
  in_.seekg(0);
}

bool LogLines::Fill() {
  if (!in_) return false;
  in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  position_ = 0;
  end_ = static_cast<std::size_t>(in_.gcount());
  return end_ > 0;
}

// The next line into text_, up to kLongest of it; false at the end of the log.
bool LogLines::ReadLine() {
  text_.clear();
  cut_ = false;
  bool any = false;
  while (position_ < end_ || Fill()) {
    any = true;
    const char* start = buffer_.data() + position_;
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - position_));
    const std::size_t length = newline ? static_cast<std::size_t>(newline - start) : end_ - position_;
    // A piece that would pass kLongest is dropped, but reading goes on to the newline, so the next
    // line starts in the right place.
    if (text_.size() + length <= kLongest) {
      text_.append(start, length);
    } else {
      cut_ = true;
    }
    position_ += length;
    if (newline) {
      ++position_;
      return true;
    }
  }
  return any;
}

bool LogLines::Next(std::string_view& line, std::int64_t& number) {
  while (ReadLine()) {
    // Blank lines are counted before they are passed over, so the numbers match the file.
    ++number_;
    std::string_view view = text_;
    if (number_ == 1 && view.substr(0, 3) == "\xEF\xBB\xBF") view.remove_prefix(3);
    if (!view.empty() && view.back() == '\r') view.remove_suffix(1);
    if (!cut_ && view.find_first_not_of(" \t") == std::string_view::npos) continue;
    line = view;
    number = number_;
    return true;
  }
  return false;
}

}  // namespace fvx
