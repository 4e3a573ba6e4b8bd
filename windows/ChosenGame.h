// SPDX-License-Identifier: MIT
#pragma once

#include "PrizeTiers.h"

class QSettings;

namespace lotto {

// The game last chosen in a "Game:" list, kept in the program's settings so
// that every window that asks for a game starts from it, also in the next
// run.

// The game the settings hold; the first game when they hold none, name one
// this program does not know, or cannot be read.
Game ReadChosenGame(const QSettings& settings);

// Keeps the game in the settings. A write that fails leaves the settings as
// they were and says nothing: the choice only stays for this run.
void WriteChosenGame(QSettings& settings, Game game);

}  // namespace lotto
