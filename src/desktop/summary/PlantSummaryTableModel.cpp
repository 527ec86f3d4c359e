/*
 * Maps table rows to the summary: first the projects its filter passes, then the total lines. Show
 * rebuilds both lists and must run after a change of rows, filter or order, since shown_ holds
 * positions in the summary's rows that such a change makes stale. Reload and Filter wrap this in a
 * model reset and sort wraps it in a layout change, so that attached views are told.
 */
#include "desktop/summary/PlantSummaryTableModel.h"

#include <QCollator>
#include <QFont>

#include <memory>

namespace fvx {

PlantSummaryTableModel::PlantSummaryTableModel(PlantSummary& summary, QObject* parent)
    : QAbstractTableModel(parent), summary_(summary) {
  summary_.SetTextOrder([collator = std::make_shared<QCollator>()](const std::string& a, const std::string& b) {
    // Strictly less, so texts that compare equal come before neither, as a sort requires.
    return collator->compare(QString::fromStdString(a), QString::fromStdString(b)) < 0;
  });
  Reload();
}

void PlantSummaryTableModel::Reload() {
  beginResetModel();
  columns_ = summary_.Columns();
  Show();
  endResetModel();
}

void PlantSummaryTableModel::Filter(SummaryFilter filter) {
  beginResetModel();
  summary_.SetFilter(std::move(filter));
  Show();
  endResetModel();
}

void PlantSummaryTableModel::Show() {
  shown_.clear();
  for (std::size_t r = 0; r < summary_.Rows().size(); ++r) {
    if (summary_.Shown(summary_.Rows()[r])) shown_.push_back(r);
  }
  totals_ = summary_.TotalLines();
}

const SummaryRow* PlantSummaryTableModel::RowAt(int row) const {
  // With 3 projects shown and 2 total lines, rows 0 to 2 give a project and rows 3 and 4 give
  // null.
  return row >= 0 && static_cast<std::size_t>(row) < shown_.size() ? &summary_.Rows()[shown_[row]] : nullptr;
}

int PlantSummaryTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size() + totals_.size());
}

int PlantSummaryTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant PlantSummaryTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.column() >= static_cast<int>(columns_.size())) return {};
  const SummaryColumn& column = columns_[index.column()];
  const SummaryRow* row = RowAt(index.row());
  const auto cell = [&] {
    // Total lines are counted from the end of the projects: with 3 shown, table row 4 is
    // totals_[1].
    return row ? summary_.Cell(*row, column) : summary_.TotalLineCell(totals_[index.row() - shown_.size()], column);
  };
  switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(cell().text);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignVCenter | (cell().number ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::ToolTipRole: return row && !row->messages.empty() ? QString::fromStdString(row->messages) : QVariant();
    case Qt::FontRole: {
      if (row) return {};
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    default: return {};
  }
}

QVariant PlantSummaryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= static_cast<int>(columns_.size())) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return QString::fromStdString(summary_.Header(columns_[section]));
}

void PlantSummaryTableModel::sort(int column, Qt::SortOrder order) {
  // A header without a sort column passes -1, which leaves the order alone.
  if (column < 0 || column >= static_cast<int>(columns_.size())) return;
  emit layoutAboutToBeChanged();
  summary_.Sort(columns_[column], order == Qt::AscendingOrder);
  Show();
  emit layoutChanged();
}

}  // namespace fvx
