#include "NumberBox.h"

#include "Twips.h"

#include <QLineEdit>

namespace lotto {

QLineEdit* CreateNumberBox(QWidget* page, const QString& name, int leftTwips, int topTwips,
                           const QFont& font)
{
    auto* box = new QLineEdit(page);
    box->setObjectName(name);
    box->setFont(font);
    box->setAlignment(Qt::AlignCenter);
    box->setTextMargins(0, 0, 0, 0);
    PlaceByTwips(*box, leftTwips, topTwips, 495, 495);
    return box;
}

}  // namespace lotto
