// SPDX-License-Identifier: MIT
#pragma once

#include "TicketCheck.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStyledItemDelegate>

#include <vector>

namespace lotto {

// The checked tickets as the results table shows them: the line number, the
// six numbers with the drawn ones marked, whether the bonus is among them,
// and the prize.
class TicketResults : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { LineColumn, NumbersColumn, BonusColumn, PrizeColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // The rows of a check, their tiers named as `game` pays them.
    void ShowRows(std::vector<TicketRow> rows, Game game = kDefaultGame);
    const TicketRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    const std::vector<TicketRow>& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The header's words for a column.
    static QString ColumnTitle(int column);

    // The table as text: the headings, then one line per row, the columns
    // separated by tabs, each line ending in CR LF.
    QString Text() const;

private:
    QString CellText(const TicketRow& row, int column) const;

    std::vector<TicketRow> rows_;
    Game game_ = kDefaultGame;
};

// Draws the numbers column with the drawn numbers in bold and underlined, so
// that they stand out without colour.
class DrawnNumbersDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace lotto
