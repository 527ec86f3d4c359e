/*
 * Registers the compiled-in resources and renders their SVG pictures into pixmaps that stay sharp
 * on scaled screens.
 */
#include "desktop/shell/ShellResources.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

// Q_INIT_RESOURCE names a function in the global namespace.
static void InitResourcesOnce() { Q_INIT_RESOURCE(ShellResources); }

namespace fvx {

void InitShellResources() {
  // A local static is initialised once, so repeated calls cost nothing.
  static const bool initialised = (InitResourcesOnce(), true);
  (void)initialised;
}

QPixmap ShellPicture(const QString& name, QSize size) {
  InitShellResources();
  const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
  // Size 40x40 at ratio 2 gives 80x80 real pixels, still painted in 40x40 coordinates.
  QPixmap picture(size * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
  QPainter painter(&picture);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return picture;
}

}  // namespace fvx
