#pragma once
// Windows metafiles, which Qt does not read: an enhanced metafile through libemf2svg, a Windows
// metafile through libwmf, each turned into SVG and drawn by Qt's SVG renderer.
#include <QByteArray>
#include <QImage>

namespace fvx {

enum class MetafileKind { Enhanced, Windows };

// The drawn picture; a null image when the data is no metafile of that kind.
QImage DecodeMetafile(const QByteArray& bytes, MetafileKind kind);

}  // namespace fvx
