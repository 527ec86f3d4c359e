#pragma once
// The setup window's choices under the numbers the settings store and the project file keep.
// The types are fixed to int, so a number no choice has stays as it was read until a rule
// that takes the choice decides what it means.

namespace fvx {

enum class CurrencyMode : int { Euro = 0, Dollar = 1, PoundSterling = 2, UserDefined = 3 };

enum class CarbonSource : int { Coal = 0, NaturalGas = 1, Oil = 2, UserDefined = 3 };

enum class CarbonWeight : int { Pounds = 0, Kilograms = 1 };

}  // namespace fvx
