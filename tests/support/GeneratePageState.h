// SPDX-License-Identifier: MIT
#pragma once

#include "Number.h"
#include "WindowDoubles.h"

#include <QList>
#include <QStringList>

#include <ostream>

namespace lotto::test {

// What the Generate page shows, the sets behind it, the command state and
// the page on top: all that a save must leave as it found it, and what an
// Open replaces.
struct GeneratePageState {
    QStringList lines;
    QList<int> selectedRows;
    QStringList boxes;
    SetTable table;
    CommandFlags commands;
    int page;
    bool operator==(const GeneratePageState&) const = default;
};

inline GeneratePageState GeneratePageStateOf(const WindowWithDoubles& ui)
{
    GeneratePageState state{};
    state.lines = ui.ListLines();
    for (const QModelIndex& index : ui.lstNums()->selectionModel()->selectedRows())
        state.selectedRows << index.row();
    state.boxes = ui.NumberTexts();
    state.table = ui.window->Generator().Sets();
    state.commands = ui.CommandState();
    state.page = ui.SSTab1()->CurrentIndex();
    return state;
}

inline void PrintTo(const GeneratePageState& s, std::ostream* os)
{
    *os << s.lines.size() << " lines, " << s.selectedRows.size() << " selected, boxes \""
        << s.boxes.join(',').toStdString() << "\", page " << s.page;
}

}  // namespace lotto::test
