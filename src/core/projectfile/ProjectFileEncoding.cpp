#include "core/projectfile/ProjectFileEncoding.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "core/text/Utf8.h"

namespace fvx {
namespace {

// The bytes as far as they are well-formed UTF-8: all of them, or, for a cut line, all but the
// start of a character the cut split; nothing when they are not UTF-8.
std::optional<std::string_view> Utf8Part(std::string_view bytes, bool cut) {
  for (std::size_t drop = 0; drop <= (cut ? 3u : 0u) && drop <= bytes.size(); ++drop) {
    const std::string_view part = bytes.substr(0, bytes.size() - drop);
    if (IsValidUtf8(part)) return part;
  }
  return std::nullopt;
}

// Eight bytes at a time, as every line of a file is looked at: no byte of an ASCII text has its
// high bit set.
bool IsAscii(std::string_view bytes) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::size_t pos = 0;
  for (; pos + sizeof(std::uint64_t) <= bytes.size(); pos += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + pos, sizeof word);
    if ((word & kHighBits) != 0) return false;
  }
  for (; pos < bytes.size(); ++pos) {
    if (static_cast<unsigned char>(bytes[pos]) >= 0x80) return false;
  }
  return true;
}

}  // namespace

std::string_view DecodeFileLine(std::string_view bytes, bool cut, std::size_t maxCharacters, std::string& storage) {
  // Most lines are plain ASCII, where a byte is a character in both encodings.
  if (IsAscii(bytes)) return bytes.substr(0, maxCharacters);
  if (const auto utf8 = Utf8Part(bytes, cut)) {
    storage = Utf8Prefix(*utf8, maxCharacters);
  } else {
    storage = Cp1252ToUtf8(bytes.substr(0, maxCharacters));
  }
  return storage;
}

std::string DecodeFileLine(std::string_view bytes, bool cut, std::size_t maxCharacters) {
  std::string storage;
  return std::string(DecodeFileLine(bytes, cut, maxCharacters, storage));
}

std::string EncodeFileText(std::string_view text) {
  auto cp1252 = Utf8ToCp1252(text);
  return cp1252 ? std::move(*cp1252) : std::string(text);
}

}  // namespace fvx
