#pragma once
// The lines of a plant's log as a stream, with their numbers from 1: blank lines passed over, a
// UTF-8 mark before the first and the CR of CR LF dropped. A line longer than any reading is cut
// and said to be, so that a file without line ends cannot fill the memory.
#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

namespace fvx {

class LogLines {
 public:
  static constexpr std::size_t kLongest = 64 * 1024;

  // Reads `in` from its start.
  explicit LogLines(std::istream& in);
  // The next line that is not blank; it stays valid until the next call.
  bool Next(std::string_view& line, std::int64_t& number);
  // The line last given was longer than kLongest and is cut.
  bool Cut() const { return cut_; }

 private:
  bool ReadLine();
  bool Fill();

  std::istream& in_;
  std::array<char, 64 * 1024> buffer_{};
  std::size_t position_ = 0, end_ = 0;
  std::string text_;
  std::int64_t number_ = 0;
  bool cut_ = false;
};

}  // namespace fvx
