// SPDX-License-Identifier: MIT
#pragma once

#include "PrizeTiers.h"

class QComboBox;
class QWidget;

namespace lotto {

// The drop-down list `cboGame` of every game by its caption, in the order
// of kGames, with the first one chosen. The window places it and puts the
// "Game:" label beside it.
QComboBox* CreateGameList(QWidget* parent);

// The game chosen in such a list.
Game GameAt(const QComboBox& list);
// Chooses a game in such a list, as the user would.
void ShowGame(QComboBox& list, Game game);

}  // namespace lotto
