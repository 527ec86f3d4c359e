#pragma once
// What the results page needs of the setup dialog's carbon-footprint controls: which source
// buttons are checked and the texts that name the source and the weight unit.
#include <array>
#include <string>

namespace fvx {

struct CarbonSourceChoice {
  std::array<bool, 4> checked{};        // coal, natural gas, oil, user defined
  std::array<std::string, 4> source{};  // the three buttons' captions, then the user's description
  std::string pounds = "Lbs";           // weight unit captions
  std::string kilograms = "Kg";
  std::string introduction;  // the dialog's line before the source name
};

}  // namespace fvx
