/*
 * Turns a step into a count of decimals, and a letter, digit and list number into a code of fixed
 * width.
 */
#include "core/parameters/ParameterEntry.h"

namespace fvx {

int ParameterEntry::DecimalsOfStep(float step) {
  if (step <= 1) return 0;
  if (step <= 10) return 1;
  if (step <= 100) return 2;
  if (step <= 1000) return 3;
  return 4;
}

std::string ParameterCode(char letter, char digit, int listNumber) {
  std::string code{letter, digit, '-'};
  // Only the last two digits are kept: 7 gives "07", and so would 107.
  const unsigned list = static_cast<unsigned>(listNumber) % 100;
  code += static_cast<char>('0' + list / 10);
  code += static_cast<char>('0' + list % 10);
  return code;
}

}  // namespace fvx
