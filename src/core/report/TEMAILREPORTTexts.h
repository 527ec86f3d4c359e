#pragma once
// The texts of the e-mail dialog.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& TEMAILREPORTTexts();

}  // namespace fvx
