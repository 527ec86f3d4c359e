#pragma once
// The Energy Estimation page as one JSON object, as `--estimate --json` prints it, with every
// message box the run showed on the way ("messages"), so a script sees what the reader replaced
// and what the model warned about. Any command that estimates a project builds its object here.
#include <nlohmann/json.hpp>
#include <vector>

#include "app/EstimatePage.h"
#include "platform/HeadlessDialogs.h"

namespace fvx {

nlohmann::ordered_json EstimateJson(const EstimatePage& page, const std::vector<ShownMessage>& messages);
// [{"kind": "Error", "text": "..."}, ...]
nlohmann::ordered_json MessagesJson(const std::vector<ShownMessage>& messages);

}  // namespace fvx
