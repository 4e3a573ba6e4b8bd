// SPDX-License-Identifier: MIT
#include "MessageBoxService.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace lotto {

// Builds the box on the stack and blocks in exec until it is dismissed; the application's name
// fills in for an empty title.
void QtMessageBoxService::ShowInformation(QWidget* owner, const QString& prompt,
                                          const QString& title)
{
    QMessageBox box(QMessageBox::Information,
                    title.isEmpty() ? QCoreApplication::applicationName() : title, prompt,
                    QMessageBox::Ok, owner);
    box.exec();
}

}  // namespace lotto
