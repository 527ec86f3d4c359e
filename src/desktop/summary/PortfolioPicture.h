#pragma once
// The portfolio picture of the plant summary window: one chart of the yearly saving against the
// net investment per currency, one above the other.
#include <QWidget>

#include <vector>

#include "core/analysis/Chart.h"
#include "core/format/NumberFormat.h"

namespace fvx {

class PlantSummary;

class PortfolioPicture : public QWidget {
  Q_OBJECT

 public:
  explicit PortfolioPicture(Separators separators, QWidget* parent = nullptr);
  // Draws the curves of the projects the summary's filter shows.
  void Show(const PlantSummary& summary);
  const std::vector<Chart>& Charts() const { return charts_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Separators separators_;
  std::vector<Chart> charts_;
};

}  // namespace fvx
