#pragma once
// A button of the annual cost list: its click runs the handler of the method it shows last,
// whatever its position in the list.
#include "core/forms/Button.h"

namespace fvx {

enum class MethodClick { LINE1Click, LINE2Click, LINE3Click, LINE4Click, LINECUSTOM1Click, LINECUSTOM2Click };

struct MethodButton : Button {
  MethodClick onClick = MethodClick::LINE1Click;
};

}  // namespace fvx
