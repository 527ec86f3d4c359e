#pragma once
// A parameter line of a project file, read from its fixed columns:
// "P001=A1-01=24;" is position 1, code A1-01, value 24.
#include <string_view>

namespace fvx {

struct ParameterLine {
  int position = 0;
  char letter = 'A';
  char digit = '1';
  int listNumber = 0;
  float value = 0;
};

struct ParameterLineRead {
  enum class Status { NotParameter, Malformed, WellFormed };
  Status status = Status::NotParameter;
  ParameterLine line;
};

// `comparison` is the line's comparison form. A line that does not look like a parameter line
// is NotParameter (ignored); one that does but breaks a column rule is Malformed.
ParameterLineRead ReadParameterLine(std::string_view comparison);

}  // namespace fvx
