#include "desktop/analysis/DutyChartWidget.h"

#include <QPainter>
#include <algorithm>

#include "core/analysis/TFANFORM.h"
#include "core/analysis/TFANFORMTexts.h"
#include "core/project/NumberFormat.h"
#include "core/project/ProjectState.h"

namespace fvx {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

DutyChartWidget::DutyChartWidget(const ProjectState& state, const TFANFORM& model, QWidget* parent)
    : QWidget(parent), state_(state), model_(model) {}

void DutyChartWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const TextTable& texts = TFANFORMTexts();
  painter.drawText(QRect(0, 2, width(), 16), Qt::AlignHCenter, Q("   " + model_.HDR04A.text));
  const QRect plot(34, 22, width() - 42, height() - 58);
  painter.setPen(Qt::gray);
  painter.drawRect(plot);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, height() - 18, width(), 16), Qt::AlignHCenter, Q(texts.Text(fanform_text::FlowAxisTitle)));

  const std::array<int, 10>* duty = state_.ApplicationCode == 1   ? &state_.FanDutyCycle
                                    : state_.ApplicationCode == 2 ? &state_.PumpDutyCycle
                                                                  : nullptr;
  if (duty == nullptr) return;
  const int highest = std::max(1, *std::max_element(duty->begin(), duty->end()));
  const Colour& colour = model_.DutyBarColour;
  const QColor bar(colour.red, colour.green, colour.blue);
  const double pitch = plot.width() / 10.5;
  QFont small = painter.font();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  painter.setFont(small);
  for (int step = 1; step <= 10; ++step) {
    const int value = (*duty)[10 - step];  // element 0 is 100 % flow
    const int barHeight = static_cast<int>(plot.height() * std::max(0, value) / static_cast<double>(highest));
    const int left = plot.left() + static_cast<int>(pitch * (step - 0.5));
    QLinearGradient gradient(0, plot.bottom() - barHeight, 0, plot.bottom());
    gradient.setColorAt(0, bar.lighter(160));
    gradient.setColorAt(1, bar);
    painter.fillRect(QRect(left, plot.bottom() - barHeight, static_cast<int>(pitch * 0.7), barHeight), gradient);
    painter.drawText(QRect(left - 6, plot.bottom() + 2, static_cast<int>(pitch) + 6, 14), Qt::AlignHCenter,
                     Q(FormatGrouped(state_, 0, step * 10)));
  }
  painter.drawText(QRect(0, plot.top(), plot.left() - 4, 14), Qt::AlignRight, Q(FormatGrouped(state_, 0, highest)));
}

}  // namespace fvx
