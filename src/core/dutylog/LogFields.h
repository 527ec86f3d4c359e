#pragma once
// One line of a plant's log cut into its fields: a separator inside double quotes is part of the
// field, the quotes around a field and the blanks around it are dropped.
#include <string>
#include <string_view>
#include <vector>

namespace fvx {

// `separator` 0 keeps the whole line as one field. The views point into `line`; a doubled quote
// inside a quoted field stays doubled there (see Unquoted).
void SplitLogFields(std::string_view line, char separator, std::vector<std::string_view>& fields);
// A field with each doubled quote made single, for the names of a header line.
std::string Unquoted(std::string_view field);

}  // namespace fvx
