#pragma once
// Character counting and cutting on UTF-8 texts, and the Windows-1252 code page of old files.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace fvx {

// Number of characters (code points) in a UTF-8 text; a stray byte counts as one character.
std::size_t Utf8Length(std::string_view text);
// The first `count` characters of a UTF-8 text.
std::string Utf8Prefix(std::string_view text, std::size_t count);
// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);
// The text with every control character (C0 but the line break, DEL, and C1 in UTF-8) shown as
// U+FFFD, so that a text from a file cannot steer a terminal that prints it.
std::string ControlsShown(std::string_view text);
// The text with every byte that is not part of a well-formed sequence shown as U+FFFD, for
// names from outside (a file name) that must be written as UTF-8.
std::string Utf8Replaced(std::string_view bytes);
// A file name as a message shows it: every control character (C0, DEL, C1) and every byte that is
// not part of a well-formed sequence written as \xHH, and the backslash as \\, so that a name
// cannot steer the terminal and two names never look alike.
std::string NameEscaped(std::string_view name);
// Windows-1252 bytes to UTF-8.
std::string Cp1252ToUtf8(std::string_view bytes);
// UTF-8 to Windows-1252; empty when some character has no place in that code page.
std::optional<std::string> Utf8ToCp1252(std::string_view text);

}  // namespace fvx
