#pragma once
// A table printed for a terminal: columns padded to their widest cell, counted in characters;
// the first column to the left, the figures to the right.
#include <iosfwd>
#include <string>
#include <vector>

namespace fvx {

void PrintTable(std::ostream& out, std::vector<std::vector<std::string>> table);

}  // namespace fvx
