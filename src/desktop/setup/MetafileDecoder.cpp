#include "desktop/setup/MetafileDecoder.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>

extern "C" {
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>
}

namespace fvx {
namespace {

// A picture drawn larger than this is scaled down into it: the preview box is 250 x 100 pixels.
constexpr int kMaxSide = 2000;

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

QByteArray EnhancedToSvg(QByteArray bytes) {
  generatorOptions options{};
  options.nameSpace = const_cast<char*>("svg");
  options.emfplus = true;
  options.svgDelimiter = true;
  char* svg = nullptr;
  std::size_t length = 0;
  const int converted = emf2svg(bytes.data(), static_cast<std::size_t>(bytes.size()), &svg, &length, &options);
  QByteArray result = converted && svg ? QByteArray(svg, static_cast<qsizetype>(length)) : QByteArray();
  std::free(svg);
  return result;
}

// libwmf's player with its SVG device: the metafile is read from memory, the SVG written to memory.
QByteArray WindowsToSvg(QByteArray bytes) {
  wmfAPI_Options options{};
  options.function = wmf_svg_function;
  wmfAPI* api = nullptr;
  const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
    if (api) wmf_api_destroy(api);
    return {};
  }
  QByteArray svg;
  wmf_svg_t* device = WMF_SVG_GetData(api);
  device->flags |= WMF_SVG_INLINE_IMAGES;  // pictures inside the metafile stay in the SVG, no file is written
  wmfD_Rect bounds{};
  unsigned int width = 0;
  unsigned int height = 0;
  if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()) == wmf_E_None &&
      wmf_scan(api, 0, &bounds) == wmf_E_None && wmf_display_size(api, &width, &height, 96, 96) == wmf_E_None) {
    device->bbox = bounds;
    device->width = width;
    device->height = height;
    device->out = wmf_stream_create(api, nullptr);
    if (device->out && wmf_play(api, 0, &bounds) == wmf_E_None) {
      char* text = nullptr;
      unsigned long length = 0;
      wmf_stream_destroy(api, device->out, &text, &length);
      if (text) svg = QByteArray(text, static_cast<qsizetype>(length));
    }
  }
  wmf_api_destroy(api);  // also frees the memory stream's text
  return svg;
}

}  // namespace

QImage DecodeMetafile(const QByteArray& bytes, MetafileKind kind) {
  if (bytes.isEmpty()) return {};
  const QByteArray svg = kind == MetafileKind::Enhanced ? EnhancedToSvg(bytes) : WindowsToSvg(bytes);
  return svg.isEmpty() ? QImage() : RenderSvg(svg);
}

}  // namespace fvx
