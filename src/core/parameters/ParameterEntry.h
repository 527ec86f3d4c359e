#pragma once
// One numbered parameter: its code (letter, digit, list number), limits, step and current value.
// The step fixes the decimals the value is shown and stored with.
#include <cstdint>
#include <string>

#include "core/text/BoundedText.h"

namespace fvx {

// The code as project files and messages name it: "A1-07".
std::string ParameterCode(char letter, char digit, int listNumber);

struct ParameterEntry {
  std::uint16_t number = 0;  // 1...300; the entry's slot is number - 1
  char letter = 'A';
  char digit = '1';
  std::uint16_t listNumber = 0;  // nn of the code A1-nn
  BoundedText<38> name;
  BoundedText<10> unit;
  float value = 0;
  float minimum = 0;
  float maximum = 0;
  float step = 1;
  std::uint8_t editType = 0;  // 0 typed number, 1 item index or 0/1 state

  int Decimals() const { return DecimalsOfStep(step); }
  std::string Code() const { return ParameterCode(letter, digit, listNumber); }

  // 1 -> 0 decimals, 10 -> 1, 100 -> 2, 1000 -> 3, anything finer -> 4.
  static int DecimalsOfStep(float step);
};

}  // namespace fvx
