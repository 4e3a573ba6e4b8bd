// SPDX-License-Identifier: MIT
#include "FormControls.h"

#include "FormFonts.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace lotto {

// Builds labels and push buttons as children of the widget passed in, which deletes them with
// itself; each is named, then placed from twips. The bonus label goes through the general label
// function first.
QLabel* CreateLabel(QWidget* parent, const QString& name, const QString& caption,
                    Qt::Alignment alignment, int left, int top, int width, int height)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    // Otherwise a caption that looks like markup would be shown as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    PlaceByTwips(*label, left, top, width, height);
    return label;
}

QLabel* CreateBonusLabel(QWidget* page, const QString& name)
{
    //: Above the box of the bonus number, the seventh number of a draw.
    QLabel* label = CreateLabel(page, name, QCoreApplication::translate("FormControls", "Bonus"),
                                Qt::AlignHCenter | Qt::AlignTop, 3720, 720, 735, 255);
    label->setFont(FormFont(kSansSerifFace, 8.25));
    return label;
}

QPushButton* CreateCommandButton(QWidget* page, const QString& name, const QString& caption,
                                 int left, int top, int width, int height)
{
    auto* button = new QPushButton(caption, page);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // No font of its own: the caption shows in the window's font.
    PlaceByTwips(*button, left, top, width, height);
    return button;
}

}  // namespace lotto
