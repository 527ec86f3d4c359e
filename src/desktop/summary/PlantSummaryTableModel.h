#pragma once
// The plant summary as a Qt table: a row per project, then the sites' subtotals, the totals per
// currency and of the motor power, which stay at the bottom whatever column the user sorts by. Only presents the core
// model; texts sort as the user's language orders them.
#include <QAbstractTableModel>

#include <optional>
#include <vector>

#include "core/summary/PlantSummary.h"

namespace fvx {

class PlantSummaryTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit PlantSummaryTableModel(PlantSummary& summary, QObject* parent = nullptr);

  // Shows the summary again after rows were added or it was cleared.
  void Reload();
  // Shows only the projects `filter` passes, and their totals.
  void Filter(SummaryFilter filter);
  // The project of a table row; none for a totals row. Only the projects the summary's filter
  // passes have rows.
  const SummaryRow* RowAt(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void sort(int column, Qt::SortOrder order) override;

 private:
  void Show();

  PlantSummary& summary_;
  std::vector<SummaryColumn> columns_;
  std::vector<std::size_t> shown_;  // the summary's row of each table row
  std::vector<TotalLine> totals_;
};

}  // namespace fvx
