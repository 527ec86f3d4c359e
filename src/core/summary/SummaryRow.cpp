/*
 * Looks up a row's figures by method, going through its list in order.
 */
#include "core/summary/SummaryRow.h"

namespace fvx {

const SummaryMethod* FindMethod(const SummaryRow& row, MethodId method) {
  for (const SummaryMethod& m : row.methods) {
    if (m.method == method) return &m;
  }
  return nullptr;
}

std::optional<Payback> BestPayback(const SummaryRow& row) {
  // A best method missing from the row's list gives no payback, just as no best method does.
  const SummaryMethod* best = row.bestMethod ? FindMethod(row, *row.bestMethod) : nullptr;
  return best ? best->payback : std::nullopt;
}

}  // namespace fvx
