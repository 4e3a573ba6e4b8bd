// SPDX-License-Identifier: MIT
#include "ProgramEnd.h"

#include <QApplication>

namespace lotto {

void QtProgramEnd::End()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

}  // namespace lotto
