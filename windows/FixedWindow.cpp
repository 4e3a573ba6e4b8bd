#include "FixedWindow.h"

#include "Twips.h"

#include <QAccessibleWidget>
#include <QSet>
#include <QWidget>

namespace lotto {
namespace {

// The classes of the windows made here. A plain top-level widget reaches a
// screen reader as a pane; these are small modal windows, so they are
// offered as dialogs, which a screen reader announces with their caption.
QSet<QString>& DialogClasses()
{
    static QSet<QString> classes;
    return classes;
}

QAccessibleInterface* DialogInterface(const QString& className, QObject* object)
{
    if (!object->isWidgetType() || !DialogClasses().contains(className))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
}

}  // namespace

void MakeFixedWindow(QWidget& window, const QString& caption, int clientWidthTwips,
                     int clientHeightTwips)
{
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(caption);
    window.setFixedSize(TwipsToPixels(clientWidthTwips), TwipsToPixels(clientHeightTwips));

    if (DialogClasses().isEmpty())
        QAccessible::installFactory(DialogInterface);
    DialogClasses().insert(QString::fromLatin1(window.metaObject()->className()));
}

}  // namespace lotto
