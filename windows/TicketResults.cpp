// SPDX-License-Identifier: MIT
#include "TicketResults.h"

#include "GameNames.h"
#include "LineEnd.h"

#include <QApplication>
#include <QPainter>
#include <QStringList>

namespace lotto {
namespace {

QString TwoDigits(Number number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString NumbersText(const Set& numbers)
{
    QStringList texts;
    for (Number number : numbers)
        texts << TwoDigits(number);
    return texts.join(QLatin1Char(' '));
}

// Read out in place of the marks: "03, 12 drawn, 19, …".
QString NumbersSpoken(const TicketRow& row)
{
    QStringList texts;
    for (std::size_t k = 0; k < kNumbersPerSet; ++k) {
        const QString number = QString::number(row.numbers[k]);
        //: Spoken by a screen reader for a number of the ticket that was drawn.
        texts << (row.drawn[k] ? TicketResults::tr("%1 drawn").arg(number) : number);
    }
    return texts.join(QStringLiteral(", "));
}

QFont MarkedFont(QFont font)
{
    font.setBold(true);
    font.setUnderline(true);
    return font;
}

}  // namespace

void TicketResults::ShowRows(std::vector<TicketRow> rows, Game game)
{
    beginResetModel();
    rows_ = std::move(rows);
    game_ = game;
    endResetModel();
}

int TicketResults::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TicketResults::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString TicketResults::CellText(const TicketRow& row, int column) const
{
    switch (column) {
    case LineColumn: return QString::number(row.line);
    case NumbersColumn: return NumbersText(row.numbers);
    //: The ticket holds the bonus number.
    case BonusColumn: return row.bonus ? tr("yes") : QString();
    case PrizeColumn: return row.tier ? TierName(TiersOf(game_)[*row.tier]) : QString();
    default: return {};
    }
}

QVariant TicketResults::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TicketRow& row = Row(index.row());
    switch (role) {
    case Qt::DisplayRole: return CellText(row, index.column());
    case Qt::AccessibleTextRole:
        if (index.column() == NumbersColumn)
            return NumbersSpoken(row);
        return CellText(row, index.column());
    case Qt::TextAlignmentRole:
        if (index.column() == LineColumn)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant TicketResults::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= ColumnCount)
        return {};
    return ColumnTitle(section);
}

QString TicketResults::ColumnTitle(int column)
{
    switch (column) {
    case LineColumn: return tr("Line");
    case NumbersColumn: return tr("Numbers");
    //: A column's title: whether the ticket holds the bonus number.
    case BonusColumn: return tr("Bonus");
    case PrizeColumn: return tr("Prize");
    default: return {};
    }
}

QString TicketResults::Text() const
{
    const QString lineEnd = QString::fromLatin1(kLineEnd.data(), kLineEnd.size());
    QStringList headings;
    for (int column = 0; column < ColumnCount; ++column)
        headings << headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    QString text = headings.join(QLatin1Char('\t')) + lineEnd;
    for (const TicketRow& row : rows_) {
        QStringList cells;
        for (int column = 0; column < ColumnCount; ++column)
            cells << CellText(row, column);
        text += cells.join(QLatin1Char('\t')) + lineEnd;
    }
    return text;
}

void DrawnNumbersDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const auto* results = qobject_cast<const TicketResults*>(index.model());
    if (!results || index.column() != TicketResults::NumbersColumn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The cell's background and focus as the style draws them, without its text.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    const TicketRow& row = results->Row(index.row());
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QFont plain = option.font;
    const QFont marked = MarkedFont(plain);
    const int step = QFontMetrics(marked).horizontalAdvance(QStringLiteral("00 "));
    for (std::size_t k = 0; k < kNumbersPerSet; ++k) {
        painter->setFont(row.drawn[k] ? marked : plain);
        const QRect place(area.left() + static_cast<int>(k) * step, area.top(), step,
                          area.height());
        painter->drawText(place, Qt::AlignLeft | Qt::AlignVCenter, TwoDigits(row.numbers[k]));
    }
    painter->restore();
}

QSize DrawnNumbersDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.column() == TicketResults::NumbersColumn) {
        const int step =
            QFontMetrics(MarkedFont(option.font)).horizontalAdvance(QStringLiteral("00 "));
        size.setWidth(std::max(size.width(), step * static_cast<int>(kNumbersPerSet) + step / 2));
    }
    return size;
}

}  // namespace lotto
