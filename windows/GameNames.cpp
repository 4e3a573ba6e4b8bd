// SPDX-License-Identifier: MIT
#include "GameNames.h"

namespace lotto {

QString GameCaption(Game game)
{
    switch (game) {
    case Game::Canada: return QStringLiteral("Canada: Lotto 6/49");
    case Game::CzechRepublic: return QStringLiteral("Czech Republic: Sportka");
    case Game::GermanyUntil2013: return QStringLiteral("Germany: Lotto 6 aus 49 (until May 2013)");
    case Game::HongKong: return QStringLiteral("Hong Kong: Mark Six");
    case Game::Singapore: return QStringLiteral("Singapore: TOTO");
    case Game::Spain: return QStringLiteral("Spain: La Primitiva and Bonoloto");
    case Game::UnitedKingdomUntil2015:
        return QStringLiteral("United Kingdom: Lotto (until October 2015)");
    }
    return {};
}

QString TierName(const PrizeTier& tier)
{
    return (tier.bonus ? QStringLiteral("%1 numbers + bonus") : QStringLiteral("%1 numbers"))
        .arg(tier.numbers);
}

}  // namespace lotto
