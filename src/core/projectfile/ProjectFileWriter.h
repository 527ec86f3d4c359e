#pragma once
// The text of a project file: its sections in their fixed order, one fixed-column line per
// registered parameter, and the twelve customer and custom-control texts.
#include <array>
#include <string>

namespace fvx {

class ParameterTable;
struct ParameterEntry;
struct ProjectState;

// The texts of the "[INFO]" section: the wizard's ten customer fields, then the titles of the
// two custom controls.
using ProjectInfoTexts = std::array<std::string, 12>;

// The whole file as UTF-8, every line ended by CR LF.
std::string ProjectFileText(const ParameterTable& table, const ProjectState& state, const ProjectInfoTexts& info,
                            const std::string& date);
// "P001=A1-01=24;" followed by the blank-filled value field, the unit field and the name.
std::string ParameterFileLine(int position, const ParameterEntry& entry);

}  // namespace fvx
