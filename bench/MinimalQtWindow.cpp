// The floor for the whole-process figures: a main window holding a tab widget
// with two pages, shown, then quit on the first idle moment. With --stay it
// stays open, for the X probe, which ends it.
#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>
#include <QTimer>

#include <cstring>

int main(int argc, char* argv[])
{
    const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
    QApplication application(argc, argv);
    QMainWindow window;
    auto* tabs = new QTabWidget;
    tabs->addTab(new QWidget, QStringLiteral("Generate Numbers"));
    tabs->addTab(new QWidget, QStringLiteral("Match numbers"));
    window.setCentralWidget(tabs);
    window.show();
    if (!stay)
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
