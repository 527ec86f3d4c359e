#pragma once
// Looking at the bytes of a line eight at a time: every line of a project file is checked for
// bytes beyond ASCII and for small letters, and most lines have neither.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace fvx {

// Whether some byte passes `byte`; `word` answers the same for eight bytes at once.
template <typename Word, typename Byte>
bool AnyByte(std::string_view bytes, Word word, Byte byte) {
  std::size_t pos = 0;
  for (; pos + sizeof(std::uint64_t) <= bytes.size(); pos += sizeof(std::uint64_t)) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, bytes.data() + pos, sizeof eight);
    if (word(eight)) return true;
  }
  for (; pos < bytes.size(); ++pos) {
    if (byte(static_cast<unsigned char>(bytes[pos]))) return true;
  }
  return false;
}

inline constexpr std::uint64_t kEachByte = 0x0101010101010101u;

inline bool IsBeyondAscii(unsigned char byte) { return byte >= 0x80; }
inline bool HasByteBeyondAscii(std::uint64_t eight) { return (eight & 0x80 * kEachByte) != 0; }

inline bool IsSmallLetter(unsigned char byte) { return byte >= 'a' && byte <= 'z'; }
// Per byte, on its low seven bits so that no sum or difference carries into the next byte:
// 250 - b keeps the high bit for b <= 'z', b + 31 gets it for b >= 'a', and a byte beyond ASCII
// is no letter.
inline bool HasSmallLetter(std::uint64_t eight) {
  const std::uint64_t low = eight & 0x7F * kEachByte;
  return ((('z' + 128) * kEachByte - low) & (low + (128 - 'a') * kEachByte) & ~eight & 0x80 * kEachByte) != 0;
}

}  // namespace fvx
