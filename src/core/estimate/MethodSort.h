#pragma once
// The selection sorts of the results page. Of equal values the first met is moved forward, so
// a swap that carries an entry past an equal one changes their order: the page relies on that
// order, so it is kept.
#include <span>

namespace fvx {

struct MethodEntry {
  double value;
  int method;
};

void SortAscending(std::span<MethodEntry> entries);
void SortDescending(std::span<MethodEntry> entries);

}  // namespace fvx
