// SPDX-License-Identifier: MIT
// The program's own start-up, ending on the first idle moment after the main
// window is shown; with --generate it presses "Generate!" first, for the
// memory figure. It calls exactly what main() calls to open the window,
// translations included, in the language the environment names. With
// --probe-geometry it prints where the X probe clicks "Generate!" and watches
// the list; with --until-painted it ends after the window's first paint
// instead, so that an instruction count (callgrind) holds the painting as the
// X probe sees it.
#include "Program.h"
#include "ProgramTranslations.h"
#include "QuitAfterPaint.h"
#include "WindowGeometry.h"
#include "frmMain.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <cstring>

int main(int argc, char* argv[])
{
    const char* option = argc > 1 ? argv[1] : "";
    QApplication application(argc, argv);
    lotto::SetApplicationIdentity();
    const lotto::ProgramTranslations translations(lotto::SystemLanguage());
    lotto::Program program;
    QuitAfterPaint quitAfterPaint;
    if (std::strcmp(option, "--until-painted") == 0) {
        program.MainWindow().installEventFilter(&quitAfterPaint);
        return QApplication::exec();
    }
    QTimer::singleShot(0, &application, [&program, option] {
        auto* cmdGen = program.MainWindow().findChild<QPushButton*>("cmdGen");
        if (std::strcmp(option, "--generate") == 0)
            cmdGen->click();
        if (std::strcmp(option, "--probe-geometry") == 0)
            PrintProbeGeometry(*cmdGen, *program.MainWindow().findChild<QListWidget*>("lstNums"));
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
