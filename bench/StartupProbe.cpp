// The program's own start-up, ending on the first idle moment after the main
// window is shown; with --generate it presses "Generate!" first, for the
// memory figure. It calls exactly what main() calls.
#include "Program.h"
#include "frmMain.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstring>

int main(int argc, char* argv[])
{
    const bool generate = argc > 1 && std::strcmp(argv[1], "--generate") == 0;
    QApplication application(argc, argv);
    lotto::SetApplicationIdentity();
    lotto::Program program;
    QTimer::singleShot(0, &application, [&program, generate] {
        if (generate)
            program.MainWindow().findChild<QPushButton*>("cmdGen")->click();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
