// SPDX-License-Identifier: MIT
#include "NumberBox.h"

#include "Twips.h"

#include <QLineEdit>

namespace lotto {

// Makes and styles the square number boxes. Creation only adds a new line edit, owned by the page,
// to the shaping step, so boxes of both origins look alike; the colours are a separate step.
QLineEdit* CreateNumberBox(QWidget* page, const QString& name, int leftTwips, int topTwips,
                           const QFont& font)
{
    auto* box = new QLineEdit(page);
    ShapeNumberBox(*box, name, leftTwips, topTwips, font);
    return box;
}

void ShapeNumberBox(QLineEdit& box, const QString& name, int leftTwips, int topTwips,
                    const QFont& font)
{
    box.setObjectName(name);
    box.setFont(font);
    box.setAlignment(Qt::AlignCenter);
    box.setTextMargins(0, 0, 0, 0);
    PlaceByTwips(box, leftTwips, topTwips, kNumberBoxTwips, kNumberBoxTwips);
}

void ShowOnWhite(QLineEdit& box, const QColor& text)
{
    // Works on a copy of the palette; setting a colour without a group covers the disabled and
    // inactive states too.
    QPalette colours = box.palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, text);
    box.setPalette(colours);
}

}  // namespace lotto
