// SPDX-License-Identifier: MIT
// The "same UI" floor for the X probe: the main window's controls, fonts,
// places and menus written as a plain Qt program, in one function, with none
// of the program's layers (no engine, no twips, no font substitution, no tab
// container of our own). "Generate!" draws 100 lines with Qt's random
// generator, and like the program it disables itself and enables Save and
// Search; Ctrl+N clears the list for the next click.
//
// With --probe-geometry it prints where the probe clicks and watches, then
// quits; with --until-painted it quits after the first paint.
#include "QuitAfterPaint.h"
#include "WindowGeometry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

QString DrawLine()
{
    std::array<int, 6> numbers{};
    QString line;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        bool repeated = true;
        while (repeated) {
            numbers[i] = QRandomGenerator::global()->bounded(1, 50);
            repeated =
                std::find(numbers.begin(), numbers.begin() + i, numbers[i]) != numbers.begin() + i;
        }
        line += QString::asprintf("%02d     ", numbers[i]);
    }
    return line;
}

QFont Font(const QString& family, double points, bool bold = false, bool underline = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QLineEdit* AddBox(QWidget* page, int x, int y, const QFont& font)
{
    auto* box = new QLineEdit(page);
    box->setFont(font);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(x, y, 33, 33);
    return box;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Read before QApplication, which takes X11 options such as -geometry.
    const char* option = argc > 1 ? argv[1] : "";
    QApplication application(argc, argv);
    const QString sans = QStringLiteral("Liberation Sans");
    const QString verdana = QStringLiteral("DejaVu Sans");
    const int strip = 35;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Lotto Ballix"));
    window.setFont(Font(sans, 12));
    QPalette background = window.palette();
    background.setColor(QPalette::Window, QColor(224, 224, 224));
    window.setPalette(background);

    auto* client = new QWidget;
    client->setFixedSize(349, 602);
    window.setCentralWidget(client);
    auto* tabs = new QTabWidget(client);
    tabs->setGeometry(0, 8, 347, 593);

    auto* generatePage = new QWidget;
    auto* bonus = new QLabel(QStringLiteral("Bonus"), generatePage);
    bonus->setFont(Font(sans, 8.25));
    bonus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    bonus->setGeometry(248, 48 - strip, 49, 17);
    std::array<QLineEdit*, 6> numbers{};
    const QFont numberFont = Font(verdana, 12, true);
    for (int i = 0; i < 6; ++i) {
        numbers[static_cast<std::size_t>(i)] =
            AddBox(generatePage, 56 + 40 * i, 68 - strip, numberFont);
        numbers[static_cast<std::size_t>(i)]->setReadOnly(true);
    }
    QPalette red = numbers[5]->palette();
    red.setColor(QPalette::Text, Qt::red);
    numbers[5]->setPalette(red);
    auto* list = new QListWidget(generatePage);
    list->setFont(Font(verdana, 9.75, true));
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    list->setGeometry(56, 112 - strip, 241, 404);
    auto* generate = new QPushButton(QStringLiteral("Generate!"), generatePage);
    generate->setFont(QApplication::font(generate));
    generate->setGeometry(136, 528 - strip, 89, 33);
    tabs->addTab(generatePage, QStringLiteral("Generate Numbers"));

    auto* matchPage = new QWidget;
    auto* matchBonus = new QLabel(QStringLiteral("Bonus"), matchPage);
    matchBonus->setFont(Font(sans, 8.25));
    matchBonus->setGeometry(248, 48 - strip, 49, 17);
    const QFont winningFont = Font(sans, 12, true);
    for (int i = 0; i < 7; ++i)
        AddBox(matchPage, 16 + 40 * i, 64 - strip, winningFont)->setMaxLength(2);
    auto* search = new QPushButton(QStringLiteral("Search"), matchPage);
    search->setFont(QApplication::font(search));
    search->setGeometry(216, 112 - strip, 73, 33);
    search->setEnabled(false);
    auto* summary = new QLabel(QStringLiteral("Search Results"), matchPage);
    summary->setFont(Font(sans, 12, true, true));
    summary->setGeometry(8, 144 - strip, 249, 25);
    auto* report = new QPlainTextEdit(matchPage);
    report->setFont(Font(sans, 9.75));
    report->setReadOnly(true);
    report->setGeometry(8, 168 - strip, 329, 409);
    tabs->addTab(matchPage, QStringLiteral("Match numbers"));

    window.menuBar()->setFont(QApplication::font(window.menuBar()));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    QAction* newSets = file->addAction(QStringLiteral("New Lotto Sets"));
    newSets->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* save = file->addAction(QStringLiteral("Save Lotto Sets"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    save->setEnabled(false);
    file->addSeparator();
    file->addAction(QStringLiteral("Exit"), &application, &QCoreApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("About"))->addAction(QStringLiteral("Lotto Ballix"));

    QObject::connect(generate, &QPushButton::clicked, &window, [=] {
        QStringList lines;
        for (int i = 0; i < 100; ++i)
            lines << DrawLine();
        list->addItems(lines);
        generate->setEnabled(false);
        save->setEnabled(true);
        search->setEnabled(true);
    });
    QObject::connect(newSets, &QAction::triggered, &window, [=] {
        list->clear();
        for (QLineEdit* box : numbers)
            box->clear();
        report->clear();
        generate->setEnabled(true);
        save->setEnabled(false);
        search->setEnabled(false);
    });
    QObject::connect(list, &QListWidget::currentRowChanged, &window, [=](int row) {
        if (row < 0)
            return;
        const QStringList parts =
            list->item(row)->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (std::size_t i = 0; i < numbers.size(); ++i)
            numbers[i]->setText(parts.value(static_cast<int>(i)));
    });

    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Beside the program's place, so that both can be open at once on one
    // server without a window manager, each fully in view.
    window.move(720, 121 - window.menuBar()->sizeHint().height());
    QuitAfterPaint quitAfterPaint;
    if (std::strcmp(option, "--until-painted") == 0)
        window.installEventFilter(&quitAfterPaint);
    window.show();
    if (std::strcmp(option, "--probe-geometry") == 0) {
        QTimer::singleShot(0, &application, [&] {
            PrintProbeGeometry(*generate, *list);
            QCoreApplication::quit();
        });
    }
    return QApplication::exec();
}
