// SPDX-License-Identifier: MIT
// The floor for the whole-process figures: a main window holding a tab widget
// with two pages, shown, then quit on the first idle moment. With --stay it
// stays open, for the X probe, which ends it; with --until-painted it ends
// after the first paint.
#include "QuitAfterPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>
#include <QTimer>

#include <cstring>

int main(int argc, char* argv[])
{
    const char* option = argc > 1 ? argv[1] : "";
    QApplication application(argc, argv);
    QMainWindow window;
    auto* tabs = new QTabWidget;
    tabs->addTab(new QWidget, QStringLiteral("Generate Numbers"));
    tabs->addTab(new QWidget, QStringLiteral("Match numbers"));
    window.setCentralWidget(tabs);
    QuitAfterPaint quitAfterPaint;
    if (std::strcmp(option, "--until-painted") == 0)
        window.installEventFilter(&quitAfterPaint);
    else if (std::strcmp(option, "--stay") != 0)
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    window.show();
    return QApplication::exec();
}
