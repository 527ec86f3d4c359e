// The writer against the library whose dump it stands in for: every text, number and shape must
// come out byte for byte as nlohmann's dump writes the same document.
#include "app/JsonWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace fvx {
namespace {

using Json = nlohmann::ordered_json;

// A negative indent makes nlohmann's dump write everything on one line, while 0 still breaks lines
// but adds no spaces, so -3 and 0 must come out differently.
constexpr int kIndents[] = {JsonWriter::kOneLine, -3, 0, 1, 2, 4};

std::string Dumped(const Json& json, int indent) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Replays a parsed document as writer calls, recursing into containers, so the writer sees the
// same values in the same order as the dump.
void WriteLike(JsonWriter& writer, const Json& json) {
  if (json.is_object()) {
    writer.Object();
    for (const auto& [key, value] : json.items()) {
      writer.Key(key);
      WriteLike(writer, value);
    }
    writer.End();
  } else if (json.is_array()) {
    writer.Array();
    for (const Json& value : json) WriteLike(writer, value);
    writer.End();
  } else if (json.is_string()) {
    writer.Value(json.get_ref<const std::string&>());
  } else if (json.is_boolean()) {
    writer.Value(json.get<bool>());
  } else if (json.is_number_unsigned()) {
    // is_number_integer is also true for unsigned numbers, so this branch has to come first: the
    // largest uint64 read as int64 would be written as -1.
    writer.Value(json.get<std::uint64_t>());
  } else if (json.is_number_integer()) {
    writer.Value(json.get<std::int64_t>());
  } else if (json.is_number_float()) {
    writer.Value(json.get<double>());
  } else {
    writer.Value(nullptr);
  }
}

std::string Written(const Json& json, int indent) {
  std::string text;
  JsonWriter writer(text, indent);
  WriteLike(writer, json);
  return text;
}

// A failed ASSERT_EQ leaves only this helper, so the remaining indents are skipped but the calling
// test goes on with its next document.
void ExpectWrittenAsDumped(const Json& json) {
  for (const int indent : kIndents) {
    ASSERT_EQ(Written(json, indent), Dumped(json, indent)) << "indent " << indent << " of " << json.dump();
  }
}

TEST(JsonWriter, WritesTrickyTextsAsTheDump) {
  // The text with a zero byte needs its length, 3 + 1 + 6 = 10, or it would end at the zero. "bom"
  // is a literal of its own because the hex escape before it would take the b as another digit.
  const std::vector<std::string> texts = {
      "", "plain", "\"quoted\"", "back\\slash", "\\\"", "tab\there", "lines\r\n", "\b\f", "\x7f",
      std::string("nul\0inside", 10), "\x01\x1f", "caf\xc3\xa9", "\xe2\x82\xac 1,234", "\xf0\x9f\x92\xa1",
      "\xef\xbb\xbf"
      "bom",
      // Not UTF-8: a stray byte, a cut sequence, a lone continuation, an overlong form, a
      // surrogate, beyond U+10FFFF, and each followed by what must still be escaped.
      "\xff", "a\xc3(", "\x80", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82", "\xf0\x9f\x92",
      "\xe9t\xe9 \"1252\"", "ok \xc3\xa9 then \xff and \\ \n", "\xc3\xa9\xc3"};
  for (const std::string& text : texts) ExpectWrittenAsDumped(Json(text));
  // Every single byte alone, and between quotes that need escaping.
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    ExpectWrittenAsDumped(Json(one));
    // A lead byte such as C3 is cut off by the backslash here: the writer must replace the byte
    // and still escape the backslash after it.
    ExpectWrittenAsDumped(Json("\"" + one + "\\"));
  }
}

TEST(JsonWriter, WritesRandomBytesAsTheDump) {
  std::mt19937 random(7);
  // Mostly ASCII with the bytes that start, continue and break UTF-8 sequences mixed in.
  const std::string pieces[] = {"a",    " ",    "\"",   "\\",   "\n",   "\x01", "\x7f", "\xc3", "\xa9", "\xe2\x82\xac",
                                "\xf0", "\x9f", "\x80", "\xbf", "\xed", "\xa0", "\xf4", "\x90", "\xff", "\xc0"};
  // Both bounds are inclusive, hence the size less one. The length counts pieces, not bytes:
  // twelve euro signs make 36 bytes, and 0 gives the empty text.
  std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1), length(0, 12);
  for (int i = 0; i < 5000; ++i) {
    std::string text;
    for (std::size_t n = length(random); n > 0; --n) text += pieces[piece(random)];
    ASSERT_EQ(Written(Json(text), JsonWriter::kOneLine), Dumped(Json(text), JsonWriter::kOneLine)) << i;
  }
}

TEST(JsonWriter, WritesNumbersAsTheDump) {
  using Limits = std::numeric_limits<double>;
  // The dump keeps the sign of -0.0, writes 0.0001 plainly but 0.00001 as 1e-05, and turns NaN and
  // the infinities into null.
  const double doubles[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            0.1,
                            1e-7,
                            1e21,
                            1e22,
                            1e15,
                            1e16,
                            123456.789,
                            1.0 / 3,
                            2.5e-5,
                            -987654.3219,
                            0.0001,
                            0.00001,
                            Limits::denorm_min(),
                            Limits::min(),
                            Limits::max(),
                            Limits::lowest(),
                            Limits::epsilon(),
                            Limits::quiet_NaN(),
                            Limits::infinity(),
                            -Limits::infinity()};
  for (const double number : doubles) ExpectWrittenAsDumped(Json(number));
  // Signed and unsigned values take different branches of WriteLike. The smallest int64 has no
  // positive counterpart in its type, so a writer cannot simply negate it.
  const Json integers[] = {Json(0),
                           Json(-1),
                           Json(std::numeric_limits<std::int64_t>::min()),
                           Json(std::numeric_limits<std::int64_t>::max()),
                           Json(std::numeric_limits<std::uint64_t>::max()),
                           Json(std::size_t{1000000})};
  for (const Json& number : integers) ExpectWrittenAsDumped(number);
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> money(-1e7, 1e7);
  for (int i = 0; i < 20000; ++i) {
    // Odd rounds take any 64 bits as a double, which reaches extreme exponents, denormals and NaN;
    // even rounds take amounts of ordinary size.
    const Json number(i % 2 ? std::bit_cast<double>(random()) : money(random));
    ASSERT_EQ(Written(number, JsonWriter::kOneLine), Dumped(number, JsonWriter::kOneLine)) << number;
  }
}

// A random document of every kind of value, nested a few levels, empty containers among them.
Json RandomDocument(std::mt19937& random, int depth) {
  // At depth 0 only the plain kinds 0 to 5 can be drawn, which ends the recursion; a start at 4
  // allows at most four containers inside one another.
  const int kind = std::uniform_int_distribution<int>(0, depth > 0 ? 7 : 5)(random);
  std::uniform_int_distribution<int> count(0, 3);
  switch (kind) {
    case 0: return nullptr;
    case 1: return count(random) % 2 == 0;
    case 2: return std::uniform_int_distribution<long long>(-1000, 1000)(random);
    case 3: return std::uniform_real_distribution<double>(-1e4, 1e4)(random);
    // A run of 0 to 3 equal characters. The index goes up to 3, so C3 and A9 come up on their own,
    // never as the pair that forms a letter, and such runs are not UTF-8.
    case 4: return std::string(count(random), "x\"\xc3\xa9\n"[count(random)]);
    case 5: return std::to_string(random());
    case 6: {
      // A default Json is null, so the explicit array is what makes a count of 0 come out as [].
      Json array = Json::array();
      for (int n = count(random); n > 0; --n) array.push_back(RandomDocument(random, depth - 1));
      return array;
    }
    default: {
      Json object = Json::object();
      // Keys go in counting down, key3 before key1, and ordered_json keeps that order where a
      // sorting container would turn it round.
      for (int n = count(random); n > 0; --n) object["key" + std::to_string(n)] = RandomDocument(random, depth - 1);
      return object;
    }
  }
}

TEST(JsonWriter, WritesNestedObjectsAndArraysAsTheDump) {
  const Json shapes[] = {Json::object(), Json::array(), Json::parse(R"({"a": {}, "b": [], "c": [[], {}]})"),
                         Json::parse(R"([{"x": [1, 2.5, "s"]}, [[null]], true])")};
  for (const Json& shape : shapes) ExpectWrittenAsDumped(shape);
  std::mt19937 random(3);
  for (int i = 0; i < 2000; ++i) ExpectWrittenAsDumped(RandomDocument(random, 4));
}

TEST(JsonWriter, WritesValuesAfterOneAnotherAtTheTopLevel) {
  // The summary writes its parts as values of their own, with its own text between them.
  std::string text = "[";
  JsonWriter writer(text);
  writer.Array().Value(1).End();
  // The writer appends to the caller's string and puts no comma between top-level values, so the
  // caller must add its own.
  text += ",";
  // An empty optional is written as null and its key stays. The opening bracket belongs to the
  // caller and is never closed here, so the expected text ends without one.
  writer.Object().Member("a", std::vector<int>{1, 2}).Member("b", std::optional<double>()).End();
  EXPECT_EQ(text, R"([[1],{"a":[1,2],"b":null})");
}

}  // namespace
}  // namespace fvx
