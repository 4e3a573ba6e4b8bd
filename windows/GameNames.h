// SPDX-License-Identifier: MIT
#pragma once

#include "PrizeTiers.h"

#include <QString>

namespace lotto {

// The words a window shows for a game, as "Canada: Lotto 6/49": the country,
// then the lottery's own name for the game.
QString GameCaption(Game game);

// The words for a tier, as "5 numbers + bonus".
QString TierName(const PrizeTier& tier);

}  // namespace lotto
