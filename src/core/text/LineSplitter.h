#pragma once
// Cuts a stream of bytes, fed in chunks, into lines ended by CR LF, LF or CR. Only the first
// `keepBytes` bytes of a line are kept, so a file without line ends costs no more memory than
// a short line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace fvx {

// Where the lines of one chunk end. A project file's line is a few dozen bytes, too short for a
// call to the library's search to pay, so the first bytes after `pos` are looked at eight at a
// time; past them a long line is searched by the library, the next CR and the next LF each once
// and remembered until passed, so a chunk of long lines costs two scans however its lines end.
class LineEnds {
 public:
  explicit LineEnds(std::string_view chunk) : chunk_(chunk) {}
  // The first CR or LF at or after `pos`; npos when the chunk has none there.
  std::size_t From(std::size_t pos) {
    const std::size_t near = std::min(chunk_.size(), pos + kNearBytes);
    for (std::uint64_t eight = 0; pos + sizeof eight <= near; pos += sizeof eight) {
      std::memcpy(&eight, chunk_.data() + pos, sizeof eight);
      if (HasByte(eight, '\r') || HasByte(eight, '\n')) break;
    }
    for (; pos < near; ++pos) {
      if (chunk_[pos] == '\r' || chunk_[pos] == '\n') return pos;
    }
    if (pos == chunk_.size()) return std::string_view::npos;
    const std::size_t end = std::min(Next('\r', carriageReturn_, pos), Next('\n', lineFeed_, pos));
    return end == chunk_.size() ? std::string_view::npos : end;
  }

 private:
  static constexpr std::size_t kNearBytes = 64;

  // Per byte: a byte equal to `byte` is zero after the exclusive or, and only a zero byte borrows
  // into its own high bit while its high bit was clear.
  static bool HasByte(std::uint64_t eight, unsigned char byte) {
    constexpr std::uint64_t kEachByte = 0x0101010101010101u;
    const std::uint64_t differs = eight ^ (byte * kEachByte);
    return ((differs - kEachByte) & ~differs & 0x80 * kEachByte) != 0;
  }
  // `found` holds the chunk's size when the character does not come again.
  std::size_t Next(char end, std::size_t& found, std::size_t pos) const {
    if (found == std::string_view::npos || found < pos) found = std::min(chunk_.find(end, pos), chunk_.size());
    return found;
  }

  std::string_view chunk_;
  std::size_t carriageReturn_ = std::string_view::npos;  // npos: not searched yet
  std::size_t lineFeed_ = std::string_view::npos;
};

class LineSplitter {
 public:
  explicit LineSplitter(std::size_t keepBytes) : keepBytes_(keepBytes) {}

  // Hands each line's kept bytes and whether the line was longer to `sink(bytes, cut)`, which
  // answers false to stop the splitting. False when the sink stopped.
  template <typename Sink>
  bool Feed(std::string_view chunk, Sink&& sink);
  // Hands over a last line that has no line end.
  template <typename Sink>
  bool Finish(Sink&& sink) {
    return !pending_ || Emit(sink);
  }

 private:
  // Keeps what fits of a piece of the line being gathered.
  void Hold(std::string_view piece);
  template <typename Sink>
  bool Emit(Sink& sink);

  std::size_t keepBytes_;
  std::string line_;
  bool cut_ = false;
  bool pending_ = false;  // bytes of a line not yet handed over
  bool afterCarriageReturn_ = false;
};

template <typename Sink>
bool LineSplitter::Feed(std::string_view chunk, Sink&& sink) {
  LineEnds ends(chunk);
  for (std::size_t pos = 0; pos < chunk.size();) {
    if (afterCarriageReturn_ && chunk[pos] == '\n') ++pos;
    afterCarriageReturn_ = false;
    const std::size_t end = ends.From(pos);
    if (end == std::string_view::npos) {
      Hold(chunk.substr(pos));
      return true;
    }
    const std::string_view piece = chunk.substr(pos, end - pos);
    afterCarriageReturn_ = chunk[end] == '\r';
    pos = end + 1;
    // A line that lies whole in the chunk is handed over where it stands, without a copy.
    if (!pending_) {
      if (!sink(piece.substr(0, keepBytes_), piece.size() > keepBytes_)) return false;
      continue;
    }
    Hold(piece);
    if (!Emit(sink)) return false;
  }
  return true;
}

template <typename Sink>
bool LineSplitter::Emit(Sink& sink) {
  const bool more = sink(std::string_view(line_), cut_);
  line_.clear();
  cut_ = false;
  pending_ = false;
  return more;
}

}  // namespace fvx
