// SPDX-License-Identifier: MIT
#include "ChosenGame.h"

#include <QSettings>
#include <QString>

#include <string>
#include <string_view>

namespace lotto {
namespace {

const QString kGameKey = QStringLiteral("game");

}  // namespace

Game ReadChosenGame(const QSettings& settings)
{
    const std::string key = settings.value(kGameKey).toString().toStdString();
    return GameOfKey(key).value_or(kDefaultGame);
}

void WriteChosenGame(QSettings& settings, Game game)
{
    const std::string_view key = GameKey(game);
    settings.setValue(kGameKey,
                      QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
    settings.sync();
}

}  // namespace lotto
