// SPDX-License-Identifier: MIT
#include "GameNames.h"

#include <QCoreApplication>

namespace lotto {

// The lotteries' own names for their games stay as they are in every
// language; the country and the words around the name are translated.
QString GameCaption(Game game)
{
    switch (game) {
    case Game::Canada: return QCoreApplication::translate("GameNames", "Canada: Lotto 6/49");
    case Game::CzechRepublic:
        return QCoreApplication::translate("GameNames", "Czech Republic: Sportka");
    case Game::GermanyUntil2013:
        return QCoreApplication::translate("GameNames", "Germany: Lotto 6 aus 49 (until May 2013)");
    case Game::HongKong: return QCoreApplication::translate("GameNames", "Hong Kong: Mark Six");
    case Game::Singapore: return QCoreApplication::translate("GameNames", "Singapore: TOTO");
    case Game::Spain:
        return QCoreApplication::translate("GameNames", "Spain: La Primitiva and Bonoloto");
    case Game::UnitedKingdomUntil2015:
        return QCoreApplication::translate("GameNames",
                                           "United Kingdom: Lotto (until October 2015)");
    }
    return {};
}

QString TierName(const PrizeTier& tier)
{
    return (tier.bonus ? QCoreApplication::translate("GameNames", "%1 numbers + bonus")
                       : QCoreApplication::translate("GameNames", "%1 numbers"))
        .arg(tier.numbers);
}

}  // namespace lotto
