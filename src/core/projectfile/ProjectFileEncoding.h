#pragma once
// The bytes of project files. Files of the Windows program are Windows-1252; this program writes
// Windows-1252 when every character fits it and UTF-8 otherwise, so nothing typed is lost, and
// reads both: a line that is well-formed UTF-8 is UTF-8, any other line Windows-1252.
#include <cstddef>
#include <string>
#include <string_view>

namespace fvx {

// The first `maxCharacters` characters of a line's bytes, as UTF-8. `cut` says the bytes are the
// start of a longer line, whose last character may have lost its final bytes.
std::string DecodeFileLine(std::string_view bytes, bool cut, std::size_t maxCharacters);
// The same, as a view of the bytes themselves or, when they had to be converted, of `storage`.
std::string_view DecodeFileLine(std::string_view bytes, bool cut, std::size_t maxCharacters, std::string& storage);
// The file's bytes for a UTF-8 text.
std::string EncodeFileText(std::string_view text);

}  // namespace fvx
