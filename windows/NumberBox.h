#pragma once

#include <QFont>
#include <QString>

class QLineEdit;
class QWidget;

namespace lotto {

// One of the square, centred boxes that show or take a single number.
QLineEdit* CreateNumberBox(QWidget* page, const QString& name, int leftTwips, int topTwips,
                           const QFont& font);

}  // namespace lotto
