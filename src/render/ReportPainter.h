#pragma once
// Draws a page of a prepared report on any paint device (screen, printer, PDF, image) at its true
// size: the painter's origin is the paper's top-left corner, millimetres turn into device pixels
// by the device's resolution.
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QStringList>

#include "core/report/PreparedReport.h"

class QPainter;
class QPaintDevice;

namespace fvx {

class ReportPictures;

class ReportPainter {
 public:
  ReportPainter(const PreparedReport& report, const ReportPictures& pictures) : report_(report), pictures_(pictures) {}

  int PageCount() const { return static_cast<int>(report_.pages.size()); }
  void PaintPage(QPainter& painter, int pageIndex) const;
  // The page as a white picture of the whole sheet at `dpi` dots per inch.
  QImage PageImage(int pageIndex, int dpi) const;

  // The report's font (Arial, or Liberation Sans with the same metrics where Arial is missing).
  static QFont FontOf(const ReportFont& font);
  // Where a text object lands on the page in device pixels, after auto-width, and its lines
  // after word wrapping within that box.
  struct TextLayout {
    QRectF box;
    QStringList lines;
    double widest = 0;  // the advance of the widest line
  };
  static TextLayout LayOutText(const ReportObject& object, const QPaintDevice& device);
  // A device that measures text as a page of `dpi` dots per inch does, for the writers that put
  // the painter's lines into a format of their own.
  static QImage MeasuringDevice(int dpi);
  // A rectangle in band millimetres as device pixels on the page.
  static QRectF DeviceRect(const ReportObject& object, const QPaintDevice& device);

 private:
  void PaintObject(QPainter& painter, const ReportObject& object) const;
  void PaintText(QPainter& painter, const ReportObject& object) const;
  void PaintFrame(QPainter& painter, const ReportObject& object) const;
  void PaintLine(QPainter& painter, const ReportObject& object) const;

  const PreparedReport& report_;
  const ReportPictures& pictures_;
};

}  // namespace fvx
