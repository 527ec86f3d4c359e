#pragma once
// The one JSON object of an estimate: what `--estimate --json` prints for a project, and what
// the plant summary gives as each project's "estimate".
#include <vector>

#include "platform/HeadlessDialogs.h"

namespace fvx {

class JsonWriter;
struct EstimatePage;

// The estimate's members, into the object `json` has open.
void WriteEstimateMembers(JsonWriter& json, const EstimatePage& page);
// Every message box a run showed, for `--estimate --json`'s "messages": [{"kind", "text"}, ...].
void WriteMessages(JsonWriter& json, const std::vector<ShownMessage>& messages);

}  // namespace fvx
