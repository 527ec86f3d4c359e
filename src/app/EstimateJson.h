#pragma once
// The one JSON object of an estimate: what `--estimate --json` prints for a project, and what
// the plant summary gives as each project's "estimate".
#include <nlohmann/json.hpp>

namespace fvx {

struct EstimatePage;

nlohmann::ordered_json EstimateJson(const EstimatePage& page);

}  // namespace fvx
