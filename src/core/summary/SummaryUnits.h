#pragma once
// The units the plant summary brings its figures to, so that projects weighed or rated in
// different units add up and sort together.
namespace fvx {

// As the estimate converts a motor's horsepower.
inline constexpr double KilowattsPerHorsePower = 0.7457;
inline constexpr double KilogramsPerPound = 0.45359237;

}  // namespace fvx
