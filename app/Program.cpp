// SPDX-License-Identifier: MIT
#include "Program.h"

#include "CommandLine.h"
#include "frmMain.h"

#include <QGuiApplication>
#include <QPixmapCache>
#include <QThreadPool>

#include <string>
#include <vector>

namespace lotto {

Program::Program(const QString& fileToOpen)
    : window_(std::make_unique<frmMain>(
          FormServices{random_, messages_, programEnd_, cmDiag_, printer_, settings_}))
{
    // Qt fills long spans (the frames' vertical lines) on the threads of the
    // global pool, started by the first paint; by default each of them wakes
    // 30 s after its last fill to end. Kept waiting instead, an idle program
    // does not wake at all.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    // The style keeps what it draws in the pixmap cache, whose upkeep wakes
    // the program 30 s after each paint; without the cache it draws the same
    // pixels again each time, a few controls at a time.
    QPixmapCache::setCacheLimit(0);
    window_->show();
    if (!fileToOpen.isEmpty()) {
        // Once the window is on the screen, so a refusal shows over it.
        QMetaObject::invokeMethod(
            window_.get(), [this, fileToOpen] { window_->OpenSetsFile(fileToOpen); },
            Qt::QueuedConnection);
    }
}

Program::~Program() = default;

QString FileToOpen()
{
    std::vector<std::string> arguments;
    const QStringList all = QCoreApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i)
        arguments.push_back(all[i].toStdString());
    const CommandLine line = ParseCommandLine(arguments);
    return line.file ? QString::fromStdString(*line.file) : QString();
}

void SetApplicationIdentity()
{
    // Also the title of a message box that is given none.
    QCoreApplication::setApplicationName(QStringLiteral("Lotto Ballix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    // Lets the desktop match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(LOTTO_APP_ID));
}

}  // namespace lotto
