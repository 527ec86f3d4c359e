#include "core/projectfile/ProjectFileEncoding.h"

#include <optional>

#include "core/projectfile/ByteWords.h"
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

}  // namespace

std::string_view DecodeFileLine(std::string_view bytes, bool cut, std::size_t maxCharacters, std::string& storage) {
  // Most lines are plain ASCII, where a byte is a character in both encodings.
  if (!AnyByte(bytes, HasByteBeyondAscii, IsBeyondAscii)) return bytes.substr(0, maxCharacters);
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
