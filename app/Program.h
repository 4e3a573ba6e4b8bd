// SPDX-License-Identifier: MIT
#pragma once

#include "ClockMixedRandom.h"
#include "CommonDialog.h"
#include "MessageBoxService.h"
#include "PrintService.h"
#include "ProgramEnd.h"

#include <QSettings>
#include <QString>

#include <memory>

namespace lotto {

class frmMain;

// The program's only start action: open the main window with the real
// services, and then the sets file named on the command line, if any.
// main() and the start-up benchmark both call this.
class Program {
public:
    explicit Program(const QString& fileToOpen = {});
    ~Program();

    frmMain& MainWindow() { return *window_; }

private:
    ClockMixedRandom random_;
    QtMessageBoxService messages_;
    QtProgramEnd programEnd_;
    QtCommonDialog cmDiag_;
    QtPrintService printer_;
    // In the user's usual place for the settings of a program.
    QSettings settings_{QSettings::NativeFormat, QSettings::UserScope,
                        QStringLiteral("Lotto Ballix")};
    std::unique_ptr<frmMain> window_;
};

// The file the command line names, as Qt read the arguments (on Windows in
// the system's wide characters), or the empty text. Call once QApplication
// exists, after the command line has been found right.
QString FileToOpen();

// Sets the application's identity; call once, right after QApplication exists.
void SetApplicationIdentity();

}  // namespace lotto
