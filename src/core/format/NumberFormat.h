#pragma once
// The shown form of every number (fixed decimals, the locale's separators, at most three
// thousands separators), the blank-filled form of project file values, and reading a number
// the user typed. Conversions use std::to_chars/from_chars, which ignore the C library's locale.
#include <string>
#include <string_view>

namespace fvx {

struct ProjectState;

// The separators of every shown number; ProjectState's DecimalChar and ThousandChar.
struct Separators {
  char decimal = '.';
  char thousand = ',';
};
Separators SeparatorsOf(const ProjectState& state);

std::string FormatGrouped(const Separators& separators, int decimals, double value);
std::string FormatGrouped(const ProjectState& state, int decimals, double value);
// The same for single-precision values, with "." as decimal point (formula results).
std::string FormatGroupedReal(const Separators& separators, int decimals, float value);
std::string FormatGroupedReal(const ProjectState& state, int decimals, float value);

// `value` with `decimals` decimals and ".", then ";", then blanks up to `width` characters.
std::string FormatFileValue(int decimals, int width, double value);
// `text` with blanks appended up to `width` characters; a longer text is returned whole.
std::string PadRight(std::string_view text, int width);
// `value` with `decimals` decimals, "." and no grouping: the form of numbers in files and the store.
std::string FormatPlain(int decimals, double value);

// Whether a number field takes a typed key: backspace, a digit or one of the two separators.
bool IsNumberKey(const Separators& separators, char32_t key);

// Reads a typed number: thousands separators dropped, the decimal separator read as ".".
// A text that does not start with a number reads as 0; "inf" and "nan" are not numbers.
double ParseLocalNumber(const Separators& separators, std::string_view text);
double ParseLocalNumber(const ProjectState& state, std::string_view text);
float ParseLocalSingle(const Separators& separators, std::string_view text);
float ParseLocalSingle(const ProjectState& state, std::string_view text);
// The whole-number reading: leading blanks, an optional sign and the digits that follow.
int ParseLocalInteger(const Separators& separators, std::string_view text);
int ParseLocalInteger(const ProjectState& state, std::string_view text);
// The same whole-number rule on a text that needs no separator handling.
int LeadingInteger(std::string_view text);
// Reads a number written with "." and no grouping (files, the store); empty when it does not read.
bool ReadPlainNumber(std::string_view text, double& value);

}  // namespace fvx
