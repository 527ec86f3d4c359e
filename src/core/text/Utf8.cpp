/*
 * Walks texts one UTF-8 sequence at a time to count, cut, check, escape and convert them.
 * ValidSequenceAt is the shared judge of what is well formed: its answer of 0 marks a malformed
 * byte, which each caller then counts, replaces, escapes or refuses, moving on by one byte where
 * it continues. ControlsShown alone works on plain bytes. The Windows-1252 conversions share one
 * table, read by index in one direction and searched by value in the other.
 */
#include "core/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace fvx {
namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five unassigned bytes, which map to the C1 controls.
constexpr std::array<char32_t, 32> kCp1252High = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Goes by the lead byte's high bits alone. A continuation byte or one from 0xF8 up also answers 1,
// which ValidSequenceAt tells from ASCII by the value.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the well-formed sequence at `pos`, or 0 when the bytes there are not one.
std::size_t ValidSequenceAt(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  const std::size_t length = SequenceLength(lead);
  if (length == 1) return lead < 0x80 ? 1 : 0;
  // A sequence cut off by the end of the text is malformed; this also keeps the loop below inside
  // the text.
  if (pos + length > text.size()) return 0;
  // The mask drops the length marker: 0x1F, 0x0F or 0x07 remains for 2, 3 or 4 bytes. E2 82 AC
  // starts with 2, becomes 0x82 and ends as 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(byte)) return 0;
    code = (code << 6) | (byte & 0x3F);
  }
  // The smallest code that needs each length, indexed by length. C0 AF decodes to 0x2F, below
  // 0x80, and is refused as an overlong form.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Expects a position and length that ValidSequenceAt has accepted, as it checks nothing itself. A
// single byte keeps all seven bits.
char32_t DecodeAt(std::string_view text, std::size_t pos, std::size_t length) {
  char32_t code = static_cast<unsigned char>(text[pos]) & (0x7F >> (length == 1 ? 0 : length));
  for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
  return code;
}

}  // namespace

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) {
    const std::size_t length = ValidSequenceAt(text, pos);
    // A malformed byte must still advance by one, or the loop would not end.
    pos += length == 0 ? 1 : length;
  }
  return count;
}

std::string Utf8Prefix(std::string_view text, std::size_t count) {
  // Each character takes a byte at least: a text of no more bytes is its own prefix.
  if (text.size() <= count) return std::string(text);
  std::size_t pos = 0;
  // Steps exactly as Utf8Length does, so the two agree on what a character is. Two characters of
  // "a€b" end at byte 4, after the three bytes of the euro sign.
  for (std::size_t taken = 0; pos < text.size() && taken < count; ++taken) {
    const std::size_t length = ValidSequenceAt(text, pos);
    pos += length == 0 ? 1 : length;
  }
  return std::string(text.substr(0, pos));
}

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t length = ValidSequenceAt(bytes, pos);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

std::string Utf8Replaced(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t length = ValidSequenceAt(bytes, pos);
    if (length == 0) {
      // One mark per malformed byte, each three bytes long, so the result can outgrow the reserved
      // size.
      AppendUtf8(out, 0xFFFD);
      ++pos;
    } else {
      out.append(bytes.substr(pos, length));
      pos += length;
    }
  }
  return out;
}

std::string NameEscaped(std::string_view name) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(name.size());
  const auto escape = [&out](unsigned char byte) { out.append({'\\', 'x', kDigits[byte >> 4], kDigits[byte & 15]}); };
  for (std::size_t pos = 0; pos < name.size();) {
    const std::size_t length = ValidSequenceAt(name, pos);
    const auto lead = static_cast<unsigned char>(name[pos]);
    // C1 controls are C2 80 to C2 9F in UTF-8. Testing the length first keeps the read of the
    // second byte inside the name.
    const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(name[pos + 1]) <= 0x9F;
    if (length == 0 || lead < 0x20 || lead == 0x7F || c1) {
      // Escapes both bytes of a C1 control, but one byte when the sequence is malformed and its
      // length is 0.
      for (std::size_t i = 0; i < std::max<std::size_t>(length, 1); ++i)
        escape(static_cast<unsigned char>(name[pos + i]));
    } else {
      // Doubling the backslash keeps escapes distinct: the byte 0x01 shows as \x01, while a name
      // holding those four characters shows as \\x01.
      out.append(lead == '\\' ? "\\\\" : name.substr(pos, length));
    }
    pos += std::max<std::size_t>(length, 1);
  }
  return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    char32_t code = byte;
    // Outside 0x80 to 0x9F a byte's value is already its code point. Byte 0x80 becomes U+20AC
    // through the table, while 0x81 has a 0 there and stays U+0081.
    if (byte >= 0x80 && byte <= 0x9F && kCp1252High[byte - 0x80] != 0) code = kCp1252High[byte - 0x80];
    AppendUtf8(out, code);
  }
  return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = ValidSequenceAt(text, pos);
    if (length == 0) return std::nullopt;
    const char32_t code = DecodeAt(text, pos, length);
    pos += length;
    // The five unassigned bytes were read as the C1 controls of the same number: they go back.
    const bool unassigned = code >= 0x80 && code <= 0x9F && kCp1252High[code - 0x80] == 0;
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF) || unassigned) {
      out += static_cast<char>(code);
      continue;
    }
    bool found = false;
    // The index gives the byte back: U+20AC at index 0 becomes 0x80. The zero entries cannot
    // match, since code 0 was handled above.
    for (std::size_t i = 0; i < kCp1252High.size() && !found; ++i) {
      if (kCp1252High[i] == code) {
        out += static_cast<char>(0x80 + i);
        found = true;
      }
    }
    // One character without a place fails the whole text, so no partial conversion is returned.
    if (!found) return std::nullopt;
  }
  return out;
}

std::string ControlsShown(std::string_view text) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    // The line break is the one C0 control let through; a tab is replaced too.
    if ((byte < 0x20 && byte != '\n') || byte == 0x7F || c1) {
      shown += kReplacement;
      // Skips the second byte of a C1 control, which would otherwise be left behind as a stray
      // continuation byte.
      i += c1 ? 1 : 0;
    } else {
      shown += text[i];
    }
  }
  return shown;
}

}  // namespace fvx
