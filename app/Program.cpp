#include "Program.h"

#include "frmMain.h"

#include <QCoreApplication>

namespace lotto {

Program::Program()
    : window_(std::make_unique<frmMain>(FormServices{random_, messages_, programEnd_, display_}))
{
    window_->show();
}

Program::~Program() = default;

void SetApplicationIdentity()
{
    // Also the title of a message box that is given none.
    QCoreApplication::setApplicationName(QStringLiteral("Lotto Ballix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
}

}  // namespace lotto
