#pragma once
// Windows metafiles, which Qt does not read: an enhanced metafile through libemf2svg, a Windows
// metafile through libwmf, each turned into SVG, which Qt's SVG renderer draws. The logo window
// previews them and the report prints them from the same SVG.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace fvx {

enum class MetafileKind { Enhanced, Windows };

// The kind a file's extension names (".emf", ".wmf", in any letter case); none for other files.
// As in the Windows program, the extension picks the decoder.
std::optional<MetafileKind> MetafileKindOf(const QString& path);
// A metafile's bytes; empty when it cannot be read or is larger than any logo (64 MB).
QByteArray ReadMetafile(const QString& path);
// The drawing as SVG; empty when the data is no metafile of that kind.
QByteArray MetafileToSvg(const QByteArray& bytes, MetafileKind kind);
// The drawn picture; a null image when the data is no metafile of that kind.
QImage DecodeMetafile(const QByteArray& bytes, MetafileKind kind);

}  // namespace fvx
