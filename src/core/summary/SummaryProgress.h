#pragma once
// What the plant summary window says of a run: how many of the projects found were estimated,
// and how many were not, so that a summary with failures never reads as complete.
#include <cstddef>
#include <string>
#include <vector>

#include "core/format/NumberFormat.h"
#include "core/summary/SummaryRow.h"

namespace fvx {

// "49 / 51 projects estimated, 2 not estimated" for the rows taken so far of `found` projects.
std::string SummaryProgress(const std::vector<SummaryRow>& rows, std::size_t found, const Separators& separators);

}  // namespace fvx
