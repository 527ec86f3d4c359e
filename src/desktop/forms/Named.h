#pragma once
// A new widget under the object name of its control, for views laid out in code.
#include <QString>

namespace fvx {

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace fvx
