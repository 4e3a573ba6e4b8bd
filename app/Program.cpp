#include "Program.h"

#include "frmMain.h"

#include <QGuiApplication>

namespace lotto {

Program::Program()
    : window_(std::make_unique<frmMain>(FormServices{random_, messages_, programEnd_, cmDiag_}))
{
    window_->show();
}

Program::~Program() = default;

void SetApplicationIdentity()
{
    // Also the title of a message box that is given none.
    QCoreApplication::setApplicationName(QStringLiteral("Lotto Ballix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    // Lets the desktop match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(LOTTO_APP_ID));
}

}  // namespace lotto
