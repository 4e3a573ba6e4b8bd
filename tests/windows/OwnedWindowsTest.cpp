// SPDX-License-Identifier: MIT
#include "ModalWindows.h"
#include "NamedCases.h"
#include "TabContainer.h"
#include "WindowDoubles.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lotto {
namespace {

using test::WhileModal;
using test::WindowWithDoubles;

std::string Text(const QString& text)
{
    return text.toStdString();
}

class OwnedWindows : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ui.ShowActive()); }

    void TearDown() override { ui.window.reset(); }

    // A generated list with a selected line, an entry in the focused winning
    // box and the second page shown: a state that any stray input would change.
    // The entry is one the box's rules would clear if its focus loss counted.
    void BusyMainWindow()
    {
        ui.Generate();
        ui.SelectLine(3);
        ui.SSTab1()->SetCurrentIndex(1);
        QTest::mouseClick(ui.Box("txtWinNums", 0), Qt::LeftButton);
        QTest::keyClicks(ui.Box("txtWinNums", 0), "77");
    }

    // What the user sees of the main window, one line per item.
    std::vector<std::string> MainWindowState() const
    {
        auto* list = ui.lstNums();
        std::vector<std::string> state{
            "page " + std::to_string(ui.SSTab1()->CurrentIndex()),
            "lines " + std::to_string(list->count()),
            "current line " + std::to_string(list->currentRow()),
            "report " + Text(ui.txtResults()->toPlainText()),
            "summary " + Text(ui.lblResults()->text()),
            "focus " +
                Text(ui.window->focusWidget() ? ui.window->focusWidget()->objectName() : QString()),
        };
        for (int i = 0; i < list->count(); ++i)
            state.push_back("line " + Text(list->item(i)->text()));
        for (int i = 0; i < 6; ++i)
            state.push_back("number " + Text(ui.Box("textNums", i)->text()));
        for (int i = 0; i < 7; ++i)
            state.push_back("winning " + Text(ui.Box("txtWinNums", i)->text()) +
                            (ui.Box("txtWinNums", i)->isReadOnly() ? " locked" : " open"));
        for (const char* command : {"cmdGen", "cmdSearch"})
            state.push_back(std::string(command) +
                            (ui.Find<QPushButton>(command)->isEnabled() ? " on" : " off"));
        for (const char* command : {"mnuSave", "mnuExport"})
            state.push_back(std::string(command) +
                            (ui.Action(command)->isEnabled() ? " on" : " off"));
        return state;
    }

    // Input as the window system delivers it to the main window: Ctrl+N (New),
    // a click on the first tab, and a typed digit.
    void InputOnMainWindow()
    {
        QWindow* handle = ui.window->windowHandle();
        QTabBar* strip = ui.SSTab1()->Strip();
        QTest::keyClick(handle, Qt::Key_N, Qt::ControlModifier);
        QTest::mouseClick(handle, Qt::LeftButton, {},
                          strip->mapTo(ui.window.get(), strip->tabRect(0).center()));
        QTest::keyClick(handle, Qt::Key_9);
    }

    WindowWithDoubles ui;
};

// The two commands that open a window over the main window.
struct OwnedCase {
    const char* name;
    const char* entry;
    const char* window;
    const char* caption;
};

using test::PrintTo;

const OwnedCase kOwned[] = {
    {"about", "mnuLotto", "frmAbout", "About Lotto Ballix"},
    {"help", "mnuHelp", "frmHelp", "Help"},
};

class OwnedWindow : public OwnedWindows, public testing::WithParamInterface<OwnedCase> {};

TEST_P(OwnedWindow, BlocksTheMainWindowAndLeavesItAsItWas)
{
    const OwnedCase& c = GetParam();
    BusyMainWindow();
    const std::vector<std::string> before = MainWindowState();

    const auto whileShown = [&](QWidget& window) {
        EXPECT_EQ(window.objectName(), c.window);
        EXPECT_EQ(window.windowTitle(), c.caption);
        EXPECT_EQ(window.parentWidget(), ui.window.get());
        ASSERT_NE(window.windowHandle(), nullptr);
        EXPECT_EQ(window.windowHandle()->transientParent(), ui.window->windowHandle());
        EXPECT_TRUE(window.isWindow());
        EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);

        InputOnMainWindow();
        EXPECT_EQ(MainWindowState(), before);
        // Asked for again from code, the command returns at once and shows no
        // second window. Should it wait instead, this timer ends the wait.
        bool waited = false;
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            waited = true;
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        ui.Action(c.entry)->trigger();
        EXPECT_FALSE(waited);
        EXPECT_EQ(ui.window->findChildren<QWidget*>(c.window).size(), 1);
        EXPECT_EQ(QApplication::activeModalWidget(), &window);
    };
    const bool shown = WhileModal([&] { ui.Action(c.entry)->trigger(); }, whileShown);
    EXPECT_TRUE(shown) << "the command returned before its window closed";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(MainWindowState(), before);

    // The same input reaches the main window once the window has closed.
    QApplication::setActiveWindow(ui.window.get());
    InputOnMainWindow();
    EXPECT_NE(MainWindowState(), before);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, OwnedWindow, testing::ValuesIn(kOwned), test::CaseName);

// Everything a user could see of a window, one line per control.
std::vector<std::string> Look(const QWidget& window)
{
    auto describe = [](const QWidget& w) {
        std::string line = Text(w.objectName()) + " " + w.metaObject()->className();
        const QRect r = w.geometry();
        line += " " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
                std::to_string(r.width()) + "x" + std::to_string(r.height());
        line += w.isHidden() ? " hidden" : " shown";
        line += " " + Text(w.font().toString());
        line += " " + Text(w.palette().color(w.backgroundRole()).name());
        line += " " + Text(w.windowTitle());
        if (const auto* label = qobject_cast<const QLabel*>(&w)) {
            line += " \"" + Text(label->text()) + "\"";
            const QImage image = label->pixmap().toImage();
            line += " picture " +
                    QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()),
                                             QCryptographicHash::Sha1)
                        .toHex()
                        .toStdString();
        }
        return line;
    };
    std::vector<std::string> look{describe(window)};
    for (const QWidget* child : window.findChildren<QWidget*>())
        look.push_back(describe(*child));
    return look;
}

TEST_F(OwnedWindows, AboutShowsTheSameContentEachTimeWhateverHappenedBefore)
{
    std::vector<std::string> first, second;
    const auto changeEverything = [&](QWidget& window) {
        first = Look(window);
        // Whatever changes during one showing is gone by the next.
        window.findChild<QLabel*>("Label3")->setText("changed");
        window.findChild<QLabel*>("Label4")->hide();
        window.findChild<QWidget*>("Picture1")->move(0, 0);
        window.setWindowTitle("changed");
        window.setPalette(QPalette(Qt::black));
    };
    ASSERT_TRUE(WhileModal([&] { ui.Action("mnuLotto")->trigger(); }, changeEverything));
    ASSERT_TRUE(WhileModal([&] { ui.Action("mnuLotto")->trigger(); },
                           [&](QWidget& window) { second = Look(window); }));
    EXPECT_EQ(first, second);
    EXPECT_GT(first.size(), 5u);
}

TEST_F(OwnedWindows, MainWindowShowsTheProgramIcon)
{
    const QIcon icon = ui.window->windowIcon();
    for (int size : {16, 32}) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(image.size(), QSize(size, size)) << size;
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
    }
    const QImage ball = icon.pixmap(QSize(32, 32)).toImage();
    const QImage help =
        QIcon(QStringLiteral(":/lotto/help-32.png")).pixmap(QSize(32, 32)).toImage();
    EXPECT_NE(ball, help);
}

}  // namespace
}  // namespace lotto
