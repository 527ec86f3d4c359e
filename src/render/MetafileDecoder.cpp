#include "render/MetafileDecoder.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>
}

#include "core/platform/LoadedLibrary.h"

namespace fvx {
namespace {

// The decoders and the libraries they bring (libuemf, libX11, libjpeg ...) are loaded on the first
// metafile, not at every start of the program.
struct Emf2SvgLibrary {
  decltype(&emf2svg) convert = nullptr;
};

struct WmfLibrary {
  decltype(&wmf_api_create) apiCreate = nullptr;
  decltype(&wmf_api_destroy) apiDestroy = nullptr;
  decltype(&wmf_svg_function) svgFunction = nullptr;
  decltype(&wmf_mem_open) memOpen = nullptr;
  decltype(&wmf_scan) scan = nullptr;
  decltype(&wmf_display_size) displaySize = nullptr;
  decltype(&wmf_stream_create) streamCreate = nullptr;
  decltype(&wmf_stream_destroy) streamDestroy = nullptr;
  decltype(&wmf_play) play = nullptr;
  bool loaded = false;
};

const Emf2SvgLibrary& Emf2Svg() {
  static const Emf2SvgLibrary library = [] {
    Emf2SvgLibrary e;
    LoadedLibrary(FERRAVIX_EMF2SVG_SONAME).Resolve("emf2svg", e.convert);
    return e;
  }();
  return library;
}

const WmfLibrary& Wmf() {
  static const WmfLibrary library = [] {
    WmfLibrary w;
    const LoadedLibrary wmf(FERRAVIX_WMF_SONAME);
    w.loaded = wmf.Resolve("wmf_api_create", w.apiCreate) && wmf.Resolve("wmf_api_destroy", w.apiDestroy) &&
               wmf.Resolve("wmf_svg_function", w.svgFunction) && wmf.Resolve("wmf_mem_open", w.memOpen) &&
               wmf.Resolve("wmf_scan", w.scan) && wmf.Resolve("wmf_display_size", w.displaySize) &&
               wmf.Resolve("wmf_stream_create", w.streamCreate) && wmf.Resolve("wmf_stream_destroy", w.streamDestroy) &&
               wmf.Resolve("wmf_play", w.play);
    return w;
  }();
  return library;
}

// A picture drawn larger than this is scaled down into it: the preview box is 250 x 100 pixels.
constexpr int kMaxSide = 2000;
// Larger metafiles are refused unread; a logo is a few kilobytes to a few megabytes.
constexpr qint64 kMaxMetafileBytes = 64 * 1024 * 1024;

QImage RenderSvg(const QByteArray& svg) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return {};
  QSize size = renderer.defaultSize();
  if (size.isEmpty()) return {};
  if (size.width() > kMaxSide || size.height() > kMaxSide) size.scale(kMaxSide, kMaxSide, Qt::KeepAspectRatio);
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

std::uint32_t Word(const QByteArray& bytes, qsizetype at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.constData() + at, sizeof value);
  return qFromLittleEndian(value);
}

// libemf2svg trusts the record sizes it is given and reads past the end of a cut file, so only
// a metafile whose records tile the data exactly, header first and end record last, is handed
// over; a margin of zeros keeps a record's fixed fields inside the buffer.
bool IsWellFramedEnhanced(const QByteArray& bytes) {
  constexpr std::uint32_t kHeader = 1, kEof = 14, kSignature = 0x464D4520;
  constexpr qsizetype kHeaderSize = 88;
  if (bytes.size() < kHeaderSize || Word(bytes, 0) != kHeader || Word(bytes, 40) != kSignature) return false;
  qsizetype at = 0;
  std::uint32_t type = 0;
  while (at < bytes.size()) {
    if (bytes.size() - at < 8) return false;
    type = Word(bytes, at);
    const std::uint32_t size = Word(bytes, at + 4);
    if (size < 8 || size % 4 != 0 || size > static_cast<std::uint64_t>(bytes.size() - at)) return false;
    at += size;
  }
  return type == kEof;
}

QByteArray EnhancedToSvg(QByteArray bytes) {
  const Emf2SvgLibrary& library = Emf2Svg();
  if (!library.convert || !IsWellFramedEnhanced(bytes)) return {};
  constexpr qsizetype kMargin = 4096;
  const qsizetype length = bytes.size();
  bytes.append(QByteArray(kMargin, '\0'));
  generatorOptions options{};
  options.nameSpace = const_cast<char*>("svg");
  options.emfplus = true;
  options.svgDelimiter = true;
  char* svg = nullptr;
  std::size_t svgLength = 0;
  const int converted = library.convert(bytes.data(), static_cast<std::size_t>(length), &svg, &svgLength, &options);
  QByteArray result = converted && svg ? QByteArray(svg, static_cast<qsizetype>(svgLength)) : QByteArray();
  std::free(svg);
  return result;
}

// libwmf's player with its SVG device: the metafile is read from memory, the SVG written to memory.
QByteArray WindowsToSvg(QByteArray bytes) {
  const WmfLibrary& wmf = Wmf();
  if (!wmf.loaded) return {};
  wmfAPI_Options options{};
  options.function = wmf.svgFunction;
  wmfAPI* api = nullptr;
  const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  if (wmf.apiCreate(&api, flags, &options) != wmf_E_None) {
    if (api) wmf.apiDestroy(api);
    return {};
  }
  QByteArray svg;
  wmf_svg_t* device = WMF_SVG_GetData(api);
  device->flags |= WMF_SVG_INLINE_IMAGES;  // pictures inside the metafile stay in the SVG, no file is written
  wmfD_Rect bounds{};
  unsigned int width = 0;
  unsigned int height = 0;
  if (wmf.memOpen(api, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()) == wmf_E_None &&
      wmf.scan(api, 0, &bounds) == wmf_E_None && wmf.displaySize(api, &width, &height, 96, 96) == wmf_E_None) {
    device->bbox = bounds;
    device->width = width;
    device->height = height;
    device->out = wmf.streamCreate(api, nullptr);
    if (device->out && wmf.play(api, 0, &bounds) == wmf_E_None) {
      char* text = nullptr;
      unsigned long length = 0;
      wmf.streamDestroy(api, device->out, &text, &length);
      if (text) svg = QByteArray(text, static_cast<qsizetype>(length));
    }
  }
  wmf.apiDestroy(api);  // also frees the memory stream's text
  return svg;
}

}  // namespace

std::optional<MetafileKind> MetafileKindOf(const QString& path) {
  const QString extension = QFileInfo(path).suffix().toLower();
  if (extension == QLatin1String("emf")) return MetafileKind::Enhanced;
  if (extension == QLatin1String("wmf")) return MetafileKind::Windows;
  return std::nullopt;
}

QByteArray ReadMetafile(const QString& path) {
  QFile file(path);
  if (file.size() > kMaxMetafileBytes || !file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QByteArray MetafileToSvg(const QByteArray& bytes, MetafileKind kind) {
  if (bytes.isEmpty()) return {};
  return kind == MetafileKind::Enhanced ? EnhancedToSvg(bytes) : WindowsToSvg(bytes);
}

QImage DecodeMetafile(const QByteArray& bytes, MetafileKind kind) {
  const QByteArray svg = MetafileToSvg(bytes, kind);
  return svg.isEmpty() ? QImage() : RenderSvg(svg);
}

}  // namespace fvx
