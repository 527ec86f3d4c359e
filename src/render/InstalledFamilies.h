#pragma once
// A font's families cut down to those installed. Asked for a family it does not have, Qt has
// fontconfig sort every font for a stand-in, for each new size and weight; for a report that is
// more time than its drawing. The installed families are read once per run.
#include <QStringList>

namespace fvx {

// The families of `wanted` that are installed, in their order; `wanted` itself when none is,
// so that Qt still looks for the system's stand-in.
QStringList InstalledFamilies(const QStringList& wanted);

}  // namespace fvx
