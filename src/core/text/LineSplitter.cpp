/*
 * Gathers a line that spans chunks: keeping 10 bytes with 8 held, a 5-byte piece adds 2 and sets
 * cut_.
 */
#include "core/text/LineSplitter.h"

namespace fvx {

void LineSplitter::Hold(std::string_view piece) {
  const std::size_t room = keepBytes_ > line_.size() ? keepBytes_ - line_.size() : 0;
  line_.append(piece.substr(0, room));
  cut_ = cut_ || piece.size() > room;
  pending_ = pending_ || !piece.empty();
}

}  // namespace fvx
