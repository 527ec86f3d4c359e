#pragma once
// The "Description|*.EXT|Other|*.*" filters of the program's file dialogs in Qt's
// "Description (*.EXT);;Other (*)" form. Extensions match in any letter case, as on Windows.
#include <QString>

#include <string>

namespace fvx {

QString QtFileFilter(const std::string& filter);

}  // namespace fvx
