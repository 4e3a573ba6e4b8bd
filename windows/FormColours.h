// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

namespace lotto {

// The main window's own light grey.
inline constexpr QColor kWindowGrey(224, 224, 224);
// The red of the bonus number, in its box and on paper.
inline constexpr QColor kBonusNumberRed(255, 0, 0);

}  // namespace lotto
