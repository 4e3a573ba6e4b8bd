// SPDX-License-Identifier: MIT
#include "DialogAccessibility.h"

#include <QAccessibleWidget>
#include <QSet>
#include <QWidget>

namespace lotto {
namespace {

// Keeps one program-wide set of class names, filled by AnnounceAsDialog and looked up by the
// factory when Qt wants a widget's accessible interface.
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

void AnnounceAsDialog(const QWidget& window)
{
    // The set is empty only before the first insert, so the factory is installed once; test before
    // inserting.
    if (DialogClasses().isEmpty())
        QAccessible::installFactory(DialogInterface);
    DialogClasses().insert(QString::fromLatin1(window.metaObject()->className()));
}

}  // namespace lotto
