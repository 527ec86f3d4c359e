#pragma once
// The program's 78 parameters: the field each is bound to, its limits, step, default and edit type.
// Every one has letter "A", digit "1" and its number as list number.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fvx {

struct BuiltInParameter {
  std::string field;  // the bound input field of the wizard or the setup dialog
  float defaultValue;
  float minimum;
  float maximum;
  float step;
  std::uint8_t editType;
};

// Parameters 1...78 in order: element i is parameter i + 1.
std::span<const BuiltInParameter> BuiltInParameters();
// The field bound to `listNumber`; empty when no field carries it.
std::string_view ParameterFieldName(int listNumber);

}  // namespace fvx
