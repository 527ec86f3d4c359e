#pragma once
// Cuts a stream of bytes, fed in chunks, into lines ended by CR LF, LF or CR. Only the first
// `keepBytes` bytes of a line are kept, so a file without line ends costs no more memory than
// a short line.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace fvx {

class LineSplitter {
 public:
  // Receives each line's kept bytes and whether the line was longer; false stops the splitting.
  using Sink = std::function<bool(std::string_view bytes, bool cut)>;

  explicit LineSplitter(std::size_t keepBytes) : keepBytes_(keepBytes) {}

  // False when the sink stopped.
  bool Feed(std::string_view chunk, const Sink& sink);
  // Hands over a last line that has no line end.
  bool Finish(const Sink& sink);

 private:
  bool Emit(const Sink& sink);

  std::size_t keepBytes_;
  std::string line_;
  bool cut_ = false;
  bool pending_ = false;  // bytes of a line not yet handed over
  bool afterCarriageReturn_ = false;
};

}  // namespace fvx
