// SPDX-License-Identifier: MIT
#include "ModalWindows.h"
#include "NamedCases.h"
#include "TabContainer.h"
#include "WindowDoubles.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace lotto {
namespace {

using test::Name;
using test::RandomScript;
using test::WindowWithDoubles;

// The main window, shown and active, driven by keys alone.
class KeyboardWindow : public testing::Test {
protected:
    explicit KeyboardWindow(RandomScript script = {}) : ui(std::move(script)) {}

    void SetUp() override { ASSERT_TRUE(ui.ShowActive()); }

    void TearDown() override
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        ui.window.reset();
    }

    // Where a key goes: an open menu first, else the focused control.
    static QWidget* KeyTarget()
    {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup : QApplication::focusWidget();
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(KeyTarget(), key, modifiers);
    }
    static void Keys(const QString& text) { QTest::keyClicks(KeyTarget(), text); }
    // Alt pressed and released alone, as the style reads it: into the menu bar.
    static void Alt()
    {
        QTest::keyPress(KeyTarget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(KeyTarget(), Qt::Key_Alt, Qt::NoModifier);
    }

    QWidget* Control(const QString& name) const
    {
        return name == "strip" ? ui.SSTab1()->Strip() : ui.Find<QWidget>(name);
    }

    WindowWithDoubles ui;
};

// A page-switching key pressed with the focus on a control of the page in front.
struct PageKeyCase {
    const char* name;
    bool generated;
    int page;
    const char* control;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

using test::PrintTo;

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

const PageKeyCase kPageKeys[] = {
    {"ctrl_tab_on_the_strip", false, 0, "strip", Qt::Key_Tab, kCtrl},
    {"ctrl_tab_in_the_list", true, 0, "lstNums", Qt::Key_Tab, kCtrl},
    {"ctrl_page_down_in_the_list", true, 0, "lstNums", Qt::Key_PageDown, kCtrl},
    {"ctrl_page_up_in_the_list", true, 0, "lstNums", Qt::Key_PageUp, kCtrl},
    {"ctrl_tab_in_a_number_box", false, 0, "textNums(2)", Qt::Key_Tab, kCtrl},
    {"ctrl_tab_on_generate", false, 0, "cmdGen", Qt::Key_Tab, kCtrl},
    {"ctrl_shift_tab_in_a_winning_box", false, 1, "txtWinNums(0)", Qt::Key_Backtab, kCtrlShift},
    {"ctrl_page_up_in_the_bonus_box", false, 1, "txtWinNums(6)", Qt::Key_PageUp, kCtrl},
    {"ctrl_tab_on_search", true, 1, "cmdSearch", Qt::Key_Tab, kCtrl},
    {"ctrl_tab_in_the_report", true, 1, "txtResults", Qt::Key_Tab, kCtrl},
    {"ctrl_page_down_in_the_report", true, 1, "txtResults", Qt::Key_PageDown, kCtrl},
    {"right_arrow_on_the_strip", false, 0, "strip", Qt::Key_Right, Qt::NoModifier},
    {"left_arrow_on_the_strip", false, 1, "strip", Qt::Key_Left, Qt::NoModifier},
};

class PageKey : public KeyboardWindow, public testing::WithParamInterface<PageKeyCase> {};

TEST_P(PageKey, SwitchesPagesAndKeepsTheFocusInSight)
{
    const PageKeyCase& c = GetParam();
    // Generated, with a line in the middle of the list current, so that the
    // list could page either way.
    if (c.generated) {
        QTest::mouseClick(ui.cmdGen(), Qt::LeftButton);
        ui.lstNums()->setCurrentRow(50);
    }
    // A report longer than its box, which could take the page keys to scroll.
    if (c.page == 1)
        ui.txtResults()->setPlainText(QStringLiteral("line\n").repeated(60));
    ui.SSTab1()->SetCurrentIndex(c.page);
    QWidget* control = Control(c.control);
    ASSERT_NE(control, nullptr);
    control->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), control);

    Key(c.key, c.modifiers);
    EXPECT_EQ(ui.SSTab1()->CurrentIndex(), 1 - c.page);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(QApplication::focusWidget()->isVisible())
        << Name(QApplication::focusWidget()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Keyboard, PageKey, testing::ValuesIn(kPageKeys), test::CaseName);

// Alt, then the keys: what the menus run with no mouse at all.
struct MenuKeysCase {
    const char* name;
    bool generated;
    std::vector<Qt::Key> keys;
    const char* runs;   // the entry triggered, or nullptr for none
    const char* opens;  // the modal window it opens, or nullptr
};

// clang-format off
const MenuKeysCase kMenuKeys[] = {
    {"enter_opens_file_and_runs_new", false, {Qt::Key_Return, Qt::Key_Return}, "mnuNew", nullptr},
    {"down_opens_file_on_new", false, {Qt::Key_Down, Qt::Key_Return}, "mnuNew", nullptr},
    {"down_twice_to_open", false, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "mnuOpen", nullptr},
    {"disabled_save_and_prizes_are_passed_over", false, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "mnuTickets", nullptr},
    {"disabled_print_and_copy_are_passed_over", false, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "mnuExit", nullptr},
    {"save_after_generate", true, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "mnuSave", nullptr},
    {"check_prizes_after_generate", true, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "mnuPrizes", nullptr},
    {"check_tickets_after_generate", true, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "mnuTickets", nullptr},
    {"print_after_generate", true, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "mnuPrint", nullptr},
    {"copy_after_generate", true, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "mnuCopy", nullptr},
    {"up_from_new_wraps_to_exit", true, {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, "mnuExit", nullptr},
    {"right_to_about", false, {Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}, "mnuLotto", "frmAbout"},
    {"enter_then_up_runs_exit", false, {Qt::Key_Return, Qt::Key_Up, Qt::Key_Return}, "mnuExit", nullptr},
    {"escape_leaves_the_menu_bar", false, {Qt::Key_Escape, Qt::Key_Return}, nullptr, nullptr},
};
// clang-format on

class MenuKeys : public KeyboardWindow, public testing::WithParamInterface<MenuKeysCase> {};

TEST_P(MenuKeys, RunTheirEntry)
{
    const MenuKeysCase& c = GetParam();
    ASSERT_TRUE(QApplication::style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation));
    if (c.generated)
        QTest::mouseClick(ui.cmdGen(), Qt::LeftButton);
    QStringList triggered;
    for (QAction* action : ui.window->findChildren<QAction*>()) {
        QObject::connect(action, &QAction::triggered, ui.window.get(),
                         [&triggered, action] { triggered << action->objectName(); });
    }
    QString opened;
    test::WhileModal(
        [&] {
            Alt();
            for (Qt::Key key : c.keys)
                Key(key);
        },
        [&](QWidget& modal) { opened = modal.objectName(); });

    EXPECT_EQ(triggered, c.runs ? QStringList{c.runs} : QStringList{});
    EXPECT_EQ(opened, c.opens ? c.opens : "");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The captions have no access keys, and F10 is no menu key in Qt.
TEST_F(KeyboardWindow, OnlyAltAloneLeadsIntoTheMenus)
{
    auto* bar = ui.window->menuBar();
    for (QKeyCombination key :
         {Qt::ALT | Qt::Key_F, Qt::ALT | Qt::Key_A, QKeyCombination(Qt::Key_F10)}) {
        Key(key.key(), key.keyboardModifiers());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << key.toCombined();
        EXPECT_EQ(bar->activeAction(), nullptr) << key.toCombined();
    }
    Alt();
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text(), "File");
}

INSTANTIATE_TEST_SUITE_P(Keyboard, MenuKeys, testing::ValuesIn(kMenuKeys), test::CaseName);

class KeyboardRun : public KeyboardWindow {
protected:
    KeyboardRun()
        : KeyboardWindow(RandomScript::OfNumbers({7, 12, 23, 31, 40, 45, 3, 9, 27, 33, 41, 2}))
    {
    }
};

TEST_F(KeyboardRun, GeneratesViewsMatchesSavesAndStartsAfresh)
{
    ASSERT_EQ(QApplication::focusWidget(), ui.SSTab1()->Strip());
    for (int i = 0; i < 8; ++i)
        Key(Qt::Key_Tab);
    ASSERT_EQ(Name(QApplication::focusWidget()), "cmdGen");
    // No button is the window's default: Enter presses nothing, Space the focused one.
    Key(Qt::Key_Return);
    EXPECT_EQ(ui.lstNums()->count(), 0);
    Key(Qt::Key_Space);
    ASSERT_EQ(ui.lstNums()->count(), 100);

    // Generate! is disabled now; the focus moved on, and Tab reaches the list.
    while (QApplication::focusWidget() != ui.lstNums())
        Key(Qt::Key_Tab);
    Key(Qt::Key_Space);
    EXPECT_EQ(ui.Find<QLineEdit>("textNums(0)")->text(), "7");
    Key(Qt::Key_Down);
    EXPECT_EQ(ui.Find<QLineEdit>("textNums(0)")->text(), "3");
    Key(Qt::Key_End);
    EXPECT_EQ(ui.lstNums()->selectedItems(), QList<QListWidgetItem*>{ui.lstNums()->item(99)});
    Key(Qt::Key_Home);
    EXPECT_EQ(ui.Find<QLineEdit>("textNums(0)")->text(), "7");

    Key(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(Name(QApplication::focusWidget()), "txtWinNums(0)");
    for (const char* number : {"7", "12", "23", "1", "2", "4"}) {
        Keys(QString::fromLatin1(number));
        Key(Qt::Key_Tab);
    }
    ASSERT_EQ(Name(QApplication::focusWidget()), "cmdSearch");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Name(QApplication::focusWidget()), "txtWinNums(6)");
    Keys(QStringLiteral("5"));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(Name(QApplication::focusWidget()), "cmdSearch");
    Key(Qt::Key_Space);
    EXPECT_TRUE(ui.txtResults()->toPlainText().startsWith("There were 3 numbers in set -> 0\n"));
    EXPECT_TRUE(ui.messages.shown.empty());

    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ui.cmDiag.shown.size(), 1u);
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(ui.lstNums()->count(), 0);
    EXPECT_TRUE(ui.cmdGen()->isEnabled());
}

}  // namespace
}  // namespace lotto
