/*
 * Appends JSON to the caller's text as the calls come, without building a document. Three pieces
 * of state decide the punctuation: the stack of closing brackets, whether the innermost one is
 * still empty, and whether a key has just been written. Every value passes through BeforeValue,
 * which places the comma and line break, so callers only have to pair Key with a value and each
 * opening with End.
 */
#include "app/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/text/Utf8.h"

namespace fvx {
namespace {

// The escapes of the dump for the bytes below 0x20, the quote and the backslash; an empty entry
// is a byte written as it is.
constexpr std::array<std::string_view, 0x60> kEscapes = [] {
  // The size 0x60 reaches just past the backslash (0x5c), the highest byte with an escape.
  std::array<std::string_view, 0x60> escapes{};
  constexpr std::string_view kUnicode[0x20] = {
      "\\u0000", "\\u0001", "\\u0002", "\\u0003", "\\u0004", "\\u0005", "\\u0006", "\\u0007",
      "\\b",     "\\t",     "\\n",     "\\u000b", "\\f",     "\\r",     "\\u000e", "\\u000f",
      "\\u0010", "\\u0011", "\\u0012", "\\u0013", "\\u0014", "\\u0015", "\\u0016", "\\u0017",
      "\\u0018", "\\u0019", "\\u001a", "\\u001b", "\\u001c", "\\u001d", "\\u001e", "\\u001f"};
  for (int byte = 0; byte < 0x20; ++byte) escapes[byte] = kUnicode[byte];
  escapes['"'] = "\\\"";
  escapes['\\'] = "\\\\";
  return escapes;
}();

}  // namespace

// Needs an open object or array. The closer is popped before the line break so that it is indented
// one level less than the members. An empty one gets no break and stays {} or []. The enclosing
// level then counts as filled, because it holds the one just closed.
JsonWriter& JsonWriter::End() {
  const char closer = closers_.back();
  closers_.pop_back();
  if (!empty_) LineBreak();
  out_ += closer;
  empty_ = false;
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  NextElement();
  Quoted(key);
  out_ += indent_ == kOneLine ? ":" : ": ";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::Value(std::string_view text) {
  BeforeValue();
  Quoted(text);
  return *this;
}

JsonWriter& JsonWriter::Value(double number) {
  // Returns before BeforeValue, since Literal calls it itself; twice would give a second comma.
  if (!std::isfinite(number)) return Literal("null");
  BeforeValue();
  std::array<char, 64> digits;
  const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), number);
  out_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
  return *this;
}

JsonWriter& JsonWriter::Open(char opener, char closer) {
  BeforeValue();
  out_ += opener;
  closers_ += closer;
  empty_ = true;
  return *this;
}

JsonWriter& JsonWriter::Literal(std::string_view text) {
  BeforeValue();
  out_ += text;
  return *this;
}

template <typename Integer>
JsonWriter& JsonWriter::Whole(Integer number) {
  BeforeValue();
  // The longest 64-bit number takes 20 characters, such as -9223372036854775808, so the conversion
  // cannot run out of room.
  std::array<char, 24> digits;
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  out_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
  return *this;
}
// Value in the header calls Whole from other sources, so both widest types are instantiated here.
template JsonWriter& JsonWriter::Whole(long long);
template JsonWriter& JsonWriter::Whole(unsigned long long);

void JsonWriter::BeforeValue() {
  // The key has already placed the comma and break; its value follows directly.
  if (afterKey_) {
    afterKey_ = false;
  } else {
    NextElement();
  }
}

void JsonWriter::NextElement() {
  // A value outside any bracket is the whole document and needs no separator.
  if (closers_.empty()) return;
  if (!empty_) out_ += ',';
  empty_ = false;
  LineBreak();
}

void JsonWriter::LineBreak() {
  if (indent_ == kOneLine) return;
  out_ += '\n';
  out_.append(closers_.size() * static_cast<std::size_t>(indent_), ' ');
}

// Copies runs of plain bytes in one go and breaks them only at an escape. For a"b the run a is
// written, then \", then the rest b from `plain`.
void JsonWriter::Quoted(std::string_view text) {
  const std::size_t start = out_.size();
  out_ += '"';
  std::size_t plain = 0;  // the start of the bytes not yet written
  bool checked = false;   // the text is well-formed UTF-8
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x80 && !checked) {
      // A text with a stray byte is the library's to write: how it replaces one is its own.
      // The bytes before this one are ASCII.
      if (!IsValidUtf8(text.substr(at))) {
        // Drops the opening quote and all written since, as the dump brings its own quotes.
        out_.resize(start);
        out_ += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
      }
      checked = true;
    }
    if (byte >= kEscapes.size() || kEscapes[byte].empty()) continue;
    out_.append(text, plain, at - plain);
    out_ += kEscapes[byte];
    plain = at + 1;
  }
  out_.append(text, plain);
  out_ += '"';
}

}  // namespace fvx
