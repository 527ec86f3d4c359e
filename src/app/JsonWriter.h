#pragma once
// JSON written straight into a text, byte for byte as nlohmann's dump writes the same document:
// with `indent` spaces a level (dump(indent)), or all on one line (dump()). Strings are written
// as UTF-8, a byte that is not part of a well-formed sequence as U+FFFD (the dump's "replace"),
// and numbers with the library's own formatting. The program's JSON outputs are made this way
// because building a document for each project and dumping it cost most of a summary's time.
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace fvx {

class JsonWriter {
 public:
  static constexpr int kOneLine = -1;  // as any indent below 0 is to the dump
  explicit JsonWriter(std::string& out, int indent = kOneLine) : out_(out), indent_(indent < 0 ? kOneLine : indent) {}

  JsonWriter& Object() { return Open('{', '}'); }
  JsonWriter& Array() { return Open('[', ']'); }
  JsonWriter& End();  // of the innermost object or array
  // The key of an object's next value.
  JsonWriter& Key(std::string_view key);

  JsonWriter& Value(std::string_view text);
  JsonWriter& Value(const char* text) { return Value(std::string_view(text)); }
  JsonWriter& Value(const std::string& text) { return Value(std::string_view(text)); }
  JsonWriter& Value(double number);  // null when not finite, as the dump writes it
  JsonWriter& Value(bool truth) { return Literal(truth ? "true" : "false"); }
  JsonWriter& Value(std::nullptr_t) { return Literal("null"); }
  template <std::integral Integer>
  requires(!std::same_as<Integer, bool>) JsonWriter& Value(Integer number) {
    using Widest = std::conditional_t<std::signed_integral<Integer>, long long, unsigned long long>;
    return Whole(static_cast<Widest>(number));
  }
  // The number, or null without one.
  JsonWriter& Value(const std::optional<double>& number) { return number ? Value(*number) : Value(nullptr); }
  // An array of the values.
  template <typename Values>
  requires requires(const Values& values) { values.begin(); }
  JsonWriter& Value(const Values& values) {
    Array();
    for (const auto& value : values) Value(value);
    return End();
  }

  // Key(key).Value(value).
  template <typename T>
  JsonWriter& Member(std::string_view key, const T& value) {
    return Key(key).Value(value);
  }

 private:
  JsonWriter& Open(char opener, char closer);
  JsonWriter& Literal(std::string_view text);
  template <typename Integer>
  JsonWriter& Whole(Integer number);
  // Before a value: the separator and the line break it follows, unless it is a key's value.
  void BeforeValue();
  void NextElement();
  void LineBreak();
  void Quoted(std::string_view text);

  std::string& out_;
  int indent_;
  // The closing bracket of each object and array open, the innermost last. Only the innermost
  // can be empty: every one around it holds the one inside.
  std::string closers_;
  bool empty_ = false;
  bool afterKey_ = false;
};

}  // namespace fvx
