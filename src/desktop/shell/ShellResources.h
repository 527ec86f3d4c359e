#pragma once
// The help pages and pictures compiled into the desktop library, and the pictures drawn from them.
#include <QPixmap>
#include <QString>

namespace fvx {

// A static library's resources must be registered once before their first use.
void InitShellResources();

// The picture `name` ("welcome", "splash", "about", "background", "ferravix", "tool-new", ...)
// drawn at `size` device-independent pixels.
QPixmap ShellPicture(const QString& name, QSize size);

}  // namespace fvx
