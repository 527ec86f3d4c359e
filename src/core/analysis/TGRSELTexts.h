#pragma once
// The texts of the graph type picker.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& TGRSELTexts();

}  // namespace fvx
