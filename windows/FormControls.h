// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace lotto {

// A label that shows its caption as plain text, placed by its twip rectangle.
QLabel* CreateLabel(QWidget* parent, const QString& name, const QString& caption,
                    Qt::Alignment alignment, int left, int top, int width, int height);

// The "Bonus" caption, centred above the bonus box, at the same place on
// both pages.
QLabel* CreateBonusLabel(QWidget* page, const QString& name);

// A command button in the desktop's button font, placed by its twip
// rectangle. Enter never presses it: no button is the window's default.
QPushButton* CreateCommandButton(QWidget* page, const QString& name, const QString& caption,
                                 int left, int top, int width, int height);

}  // namespace lotto
