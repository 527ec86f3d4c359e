#pragma once
// What the user's locale says about units and money, as the system reports it.
#include <string>

namespace fvx {

struct LocaleFacts {
  std::string language;      // ISO 639 code; "C" for the C and POSIX locales
  std::string territory;     // ISO 3166 code, "DE"; empty when the locale names none
  bool metric = false;       // measures in metric units
  std::string currencyCode;  // ISO 4217 code, "EUR"; empty when the locale names none
};

}  // namespace fvx
