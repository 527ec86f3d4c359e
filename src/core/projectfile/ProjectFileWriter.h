#pragma once
// The text of a project file: its sections in their fixed order, one fixed-column line per
// parameter, and the twelve customer and custom-control texts.
#include <string>

namespace fvx {

struct Project;
struct ProjectState;
struct BuiltInParameter;

// The whole file as UTF-8, every line ended by CR LF; `state` gives the file's signature and
// version and the number of parameters, `date` the day it is written.
std::string ProjectFileText(const Project& project, const ProjectState& state, const std::string& date);
// "P001=A1-01=24;" followed by the blank-filled value field and the empty unit field.
std::string ParameterFileLine(int position, int listNumber, const BuiltInParameter& parameter, float value);
// The decimals `value` is written with: those of its step, and more, up to 4, where the value
// holds more, as far as the value still fits the columns a reader takes.
int FileDecimals(int stepDecimals, float value);

}  // namespace fvx
