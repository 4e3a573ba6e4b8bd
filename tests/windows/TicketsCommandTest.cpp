// SPDX-License-Identifier: MIT
// Check Tickets as the main window offers it: the menu entry, the one
// window it shows, and what that window takes from the main window.
#include "KeptTickets.h"
#include "WindowDoubles.h"
#include "frmTickets.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace lotto {
namespace {

using test::WindowWithDoubles;

class TicketsCommand : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ui.ShowActive()); }
    void TearDown() override
    {
        ui.window.reset();
        std::error_code error;
        std::filesystem::remove(KeptTicketsFile(), error);
    }

    frmTickets* PressCtrlT()
    {
        QTest::keyClick(ui.window.get(), Qt::Key_T, Qt::ControlModifier);
        return ui.window->findChild<frmTickets*>();
    }
    static QStringList DrawTexts(const frmTickets& w)
    {
        QStringList texts;
        for (std::size_t k = 0; k < kWinningBoxCount; ++k)
            texts << w.findChild<QLineEdit*>(QStringLiteral("txtDraw(%1)").arg(k))->text();
        return texts;
    }
    // Each text typed into its winning box and the box left, as a user does.
    void TypeWinning(const std::vector<const char*>& texts)
    {
        ui.SSTab1()->SetCurrentIndex(1);
        for (std::size_t k = 0; k < texts.size(); ++k) {
            QLineEdit* box = ui.WinningBox(k);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QString::fromLatin1(texts[k]));
            QTest::keyClick(box, Qt::Key_Tab);
        }
    }

    WindowWithDoubles ui;
};

TEST_F(TicketsCommand, FollowsCheckPrizesInTheFileMenu)
{
    QAction* entry = ui.Action("mnuTickets");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("Check Tickets..."));
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    const QList<QAction*> file = ui.Find<QMenu>(QStringLiteral("mnuFile"))->actions();
    const qsizetype prizes = file.indexOf(ui.Action("mnuPrizes"));
    ASSERT_GE(prizes, 0);
    ASSERT_LT(prizes + 1, file.size());
    EXPECT_EQ(file[prizes + 1], entry);
}

TEST_F(TicketsCommand, IsEnabledBeforeAnyRunAfterOneAndAfterNew)
{
    EXPECT_TRUE(ui.Action("mnuTickets")->isEnabled());
    ui.Generate();
    EXPECT_TRUE(ui.Action("mnuTickets")->isEnabled());
    ui.ChooseNew();
    EXPECT_TRUE(ui.Action("mnuTickets")->isEnabled());
}

TEST_F(TicketsCommand, ShowsOneWindowNotModalAndBringsItToTheFront)
{
    frmTickets* tickets = PressCtrlT();
    ASSERT_NE(tickets, nullptr);
    EXPECT_TRUE(tickets->isVisible());
    EXPECT_FALSE(tickets->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(tickets->windowTitle(), QStringLiteral("Check Tickets"));
    EXPECT_EQ(tickets->parentWidget(), ui.window.get());
    // The main window still takes input while it is open.
    ui.Generate();
    EXPECT_EQ(ui.ListLines().size(), 100);

    QApplication::setActiveWindow(ui.window.get());
    EXPECT_EQ(PressCtrlT(), tickets);
    EXPECT_EQ(ui.window->findChildren<frmTickets*>().size(), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(tickets));
}

TEST_F(TicketsCommand, TakesTheDrawFromMatchNumbersWhenItOpens)
{
    TypeWinning({"23", "07", "45", "12", "40", "31", "3"});
    frmTickets* tickets = PressCtrlT();
    ASSERT_NE(tickets, nullptr);
    EXPECT_EQ(DrawTexts(*tickets), QStringList({"23", "07", "45", "12", "40", "31", "3"}));
    tickets->close();

    // Boxes that hold no draw leave the last one where it was.
    TypeWinning({"23", "07", "45", "12", "40", "40"});
    PressCtrlT();
    EXPECT_EQ(DrawTexts(*tickets), QStringList({"23", "07", "45", "12", "40", "31", "3"}));

    // "From Match numbers" takes them again, once they make a draw.
    TypeWinning({"1", "2", "3", "4", "5", "6", "7"});
    QTest::mouseClick(tickets->findChild<QPushButton*>(QStringLiteral("cmdFromMatch")),
                      Qt::LeftButton);
    EXPECT_EQ(DrawTexts(*tickets), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
}

TEST_F(TicketsCommand, ListedSetsFollowTheList)
{
    frmTickets* tickets = PressCtrlT();
    ASSERT_NE(tickets, nullptr);
    auto* listed = tickets->findChild<QPushButton*>(QStringLiteral("cmdListed"));
    EXPECT_FALSE(listed->isEnabled());
    ui.Generate();
    EXPECT_TRUE(listed->isEnabled());
    QTest::mouseClick(listed, Qt::LeftButton);
    EXPECT_EQ(tickets->findChild<QPlainTextEdit*>(QStringLiteral("txtTickets"))->toPlainText(),
              ui.ListLines().join(QLatin1Char('\n')));
    ui.ChooseNew();
    EXPECT_FALSE(listed->isEnabled());

    // Made after a run, the window starts with the list's state too.
    tickets->close();
    ui.window.reset();
    ui.window = std::make_unique<frmMain>(
        FormServices{ui.random, ui.messages, ui.end, ui.cmDiag, ui.printer, ui.settings});
    ASSERT_TRUE(ui.ShowActive());
    ui.Generate();
    tickets = PressCtrlT();
    ASSERT_NE(tickets, nullptr);
    EXPECT_TRUE(tickets->findChild<QPushButton*>(QStringLiteral("cmdListed"))->isEnabled());
}

TEST_F(TicketsCommand, KeepsTheLinesWhenTheProgramEndsWithTheWindowOpen)
{
    frmTickets* tickets = PressCtrlT();
    ASSERT_NE(tickets, nullptr);
    tickets->findChild<QPlainTextEdit*>(QStringLiteral("txtTickets"))
        ->setPlainText(QStringLiteral("1 2 3 4 5 6"));
    ui.window.reset();
    EXPECT_EQ(ReadKeptTickets(KeptTicketsFile()), QStringLiteral("1 2 3 4 5 6"));
}

TEST_F(TicketsCommand, KeepsTheLinesForTheNextRun)
{
    frmTickets* tickets = PressCtrlT();
    ASSERT_NE(tickets, nullptr);
    tickets->findChild<QPlainTextEdit*>(QStringLiteral("txtTickets"))
        ->setPlainText(QStringLiteral("3 12 19 27 33 41"));
    tickets->close();
    ui.window.reset();
    ui.window = std::make_unique<frmMain>(
        FormServices{ui.random, ui.messages, ui.end, ui.cmDiag, ui.printer, ui.settings});
    ASSERT_TRUE(ui.ShowActive());
    tickets = PressCtrlT();
    ASSERT_NE(tickets, nullptr);
    EXPECT_EQ(tickets->findChild<QPlainTextEdit*>(QStringLiteral("txtTickets"))->toPlainText(),
              QStringLiteral("3 12 19 27 33 41"));
}

}  // namespace
}  // namespace lotto
