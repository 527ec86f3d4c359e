#pragma once
// The text of a Simple MAPI result code, as the mail error box names it.
#include <string>

namespace fvx {

// "SUCCESS", "USER_ABORT" ... "NO SUPPORTED"; "UNKNOWN" for 7, negative codes and codes above 26.
std::string MapiErrorText(int code);

}  // namespace fvx
