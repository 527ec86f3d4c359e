#include "core/text/LineSplitter.h"

#include <algorithm>

namespace fvx {
namespace {

// A plain scan: find_first_of would call memchr on the two line-end characters for every byte.
std::size_t LineEnd(std::string_view chunk, std::size_t pos) {
  const auto end = std::find_if(chunk.begin() + pos, chunk.end(), [](char c) { return c == '\r' || c == '\n'; });
  return end == chunk.end() ? std::string_view::npos : static_cast<std::size_t>(end - chunk.begin());
}

}  // namespace

bool LineSplitter::Feed(std::string_view chunk, const Sink& sink) {
  for (std::size_t pos = 0; pos < chunk.size();) {
    if (afterCarriageReturn_ && chunk[pos] == '\n') ++pos;
    afterCarriageReturn_ = false;
    const std::size_t end = LineEnd(chunk, pos);
    const std::string_view piece =
        chunk.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    const std::size_t room = keepBytes_ > line_.size() ? keepBytes_ - line_.size() : 0;
    line_.append(piece.substr(0, room));
    cut_ = cut_ || piece.size() > room;
    pending_ = pending_ || !piece.empty();
    if (end == std::string_view::npos) return true;
    afterCarriageReturn_ = chunk[end] == '\r';
    pos = end + 1;
    if (!Emit(sink)) return false;
  }
  return true;
}

bool LineSplitter::Finish(const Sink& sink) { return !pending_ || Emit(sink); }

bool LineSplitter::Emit(const Sink& sink) {
  const bool more = sink(line_, cut_);
  line_.clear();
  cut_ = false;
  pending_ = false;
  return more;
}

}  // namespace fvx
