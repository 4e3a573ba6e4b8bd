// The floor for the whole-process figures: a main window holding a tab widget
// with two pages, shown, then quit on the first idle moment.
#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    auto* tabs = new QTabWidget;
    tabs->addTab(new QWidget, QStringLiteral("Generate Numbers"));
    tabs->addTab(new QWidget, QStringLiteral("Match numbers"));
    window.setCentralWidget(tabs);
    window.show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
