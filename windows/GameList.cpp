// SPDX-License-Identifier: MIT
#include "GameList.h"

#include "GameNames.h"

#include <QComboBox>
#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace lotto {

QComboBox* CreateGameList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("cboGame"));
    list->setAccessibleName(QCoreApplication::translate("GameList", "Game"));
    for (Game game : kGames)
        list->addItem(GameCaption(game));
    // Every caption shows whole, so the list never needs to scroll.
    list->setMaxVisibleItems(static_cast<int>(kGames.size()));
    return list;
}

Game GameAt(const QComboBox& list)
{
    const int index = list.currentIndex();
    if (index < 0 || index >= static_cast<int>(kGames.size()))
        return kDefaultGame;
    return kGames[static_cast<std::size_t>(index)];
}

void ShowGame(QComboBox& list, Game game)
{
    const auto* place = std::find(kGames.begin(), kGames.end(), game);
    list.setCurrentIndex(static_cast<int>(std::distance(kGames.begin(), place)));
}

}  // namespace lotto
