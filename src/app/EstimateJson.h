#pragma once
// The one JSON object of an estimate: what `--estimate --json` prints for a project, and what
// the plant summary gives as each project's "estimate".
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/HeadlessDialogs.h"

namespace fvx {

struct EstimatePage;

nlohmann::ordered_json EstimateJson(const EstimatePage& page);
// Every message box a run showed, for `--estimate --json`'s "messages": [{"kind", "text"}, ...].
nlohmann::ordered_json MessagesJson(const std::vector<ShownMessage>& messages);

}  // namespace fvx
