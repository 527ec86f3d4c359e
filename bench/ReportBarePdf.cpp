// The yardstick of `ferravix --export pdf`: a bare Qt program that writes two Letter pages of
// text with QPdfWriter and nothing else. Usage: ReportBarePdf OUTPUT.pdf
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdlib>

int main(int argc, char** argv) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  if (argc < 2) return 2;
  QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                   QPageLayout::Millimeter));
  QPainter painter(&writer);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(10);
  painter.setFont(font);
  const int lineHeight = painter.fontMetrics().lineSpacing();
  for (int page = 0; page < 2; ++page) {
    if (page > 0) writer.newPage();
    for (int line = 0; line < 60; ++line)
      painter.drawText(
          0, (line + 1) * lineHeight,
          QStringLiteral("Page %1, line %2: annual energy cost 12,345.67 kWh 8,736 Hours").arg(page + 1).arg(line + 1));
  }
  return painter.end() ? 0 : 1;
}
