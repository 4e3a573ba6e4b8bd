// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLineEdit;
class QWidget;

namespace lotto {

// The boxes are squares of 495 twips and stand in rows, 600 twips apart.
inline constexpr int kNumberBoxTwips = 495;
inline constexpr int kNumberBoxStepTwips = 600;

// One of the square, centred boxes that show or take a single number.
QLineEdit* CreateNumberBox(QWidget* page, const QString& name, int leftTwips, int topTwips,
                           const QFont& font);

// Gives a box made elsewhere (a line edit of another kind) the same look and place.
void ShapeNumberBox(QLineEdit& box, const QString& name, int leftTwips, int topTwips,
                    const QFont& font);

// Gives the box a white background with the text in the given colour, both
// fixed, so that no desktop palette puts light text on the white.
void ShowOnWhite(QLineEdit& box, const QColor& text);

}  // namespace lotto
