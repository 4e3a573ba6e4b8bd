// SPDX-License-Identifier: MIT
#include "EntryRuleCases.h"
#include "MatchPage.h"
#include "MatchSearch.h"
#include "NamedCases.h"
#include "ProgramTranslations.h"
#include "TabContainer.h"
#include "WindowDoubles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lotto {
namespace {

using test::Entry;
using test::EntryRuleCase;
using test::WindowWithDoubles;

const char* const kProblem = "There was a problem with your numbers, please check them";

// The main window, shown and active, with the "Match numbers" page in front.
class MatchWindow : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ui.ShowActive());
        ui.SSTab1()->SetCurrentIndex(1);
    }

    void TearDown() override
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        otherWindow.reset();
        ui.window.reset();
        QApplication::clipboard()->clear();
    }

    QWidget* Focus() const { return QApplication::focusWidget(); }

    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void ClickReport() { QTest::mouseClick(ui.txtResults()->viewport(), Qt::LeftButton); }

    // Into box k by mouse, its text replaced by typing; the box stays focused.
    void TypeInto(std::size_t k, const char* typed)
    {
        Click(ui.WinningBox(k));
        QTest::keyClick(ui.WinningBox(k), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui.WinningBox(k), Qt::Key_Backspace);
        QTest::keyClicks(ui.WinningBox(k), QString::fromUtf8(typed));
    }

    // What a user does for one entry: go in, type, leave for the report box,
    // which runs no rules of its own.
    void Enter(const Entry& entry)
    {
        if (entry.typed == test::kUnchanged)
            Click(ui.WinningBox(entry.box));
        else
            TypeInto(entry.box, entry.typed);
        ClickReport();
    }

    void EnterAll(const std::vector<Entry>& entries)
    {
        for (const Entry& entry : entries)
            Enter(entry);
    }

    WindowWithDoubles ui;
    std::unique_ptr<QWidget> otherWindow;
};

// The same rows as the engine's own table, typed key by key into the boxes.
class EntryRulesThroughTheBoxes : public MatchWindow,
                                  public testing::WithParamInterface<EntryRuleCase> {};

TEST_P(EntryRulesThroughTheBoxes, LeaveTheBoxesAsExpected)
{
    const EntryRuleCase& c = GetParam();
    EnterAll(c.entries);
    EXPECT_EQ(ui.WinningBoxTexts(), c.texts);
    EXPECT_EQ(ui.WinningBoxLocks(), c.locks);
    const WinningBoxes& model = ui.window->Winning();
    EXPECT_EQ(model.Texts(), c.texts);
    EXPECT_EQ(test::LockPattern([&](std::size_t k) { return model.Locked(k); }), c.locks);
}

INSTANTIATE_TEST_SUITE_P(WinningBoxes, EntryRulesThroughTheBoxes,
                         testing::ValuesIn(test::EntryRuleCases()), test::CaseName);

// How the focus leaves box 0 after 50 was typed into it, and whether that
// runs the box's rules, which clear the 50.
class FocusPath;

struct FocusPathCase {
    const char* name;
    void (FocusPath::*leave)();
    bool rulesRun;
};

using test::PrintTo;

class FocusPath : public MatchWindow, public testing::WithParamInterface<FocusPathCase> {
public:
    void PressTab() { QTest::keyClick(Focus(), Qt::Key_Tab); }
    void PressBacktab() { QTest::keyClick(Focus(), Qt::Key_Backtab, Qt::ShiftModifier); }
    void ClickBonusBox() { Click(ui.WinningBox(kBonusBox)); }
    void ClickFirstTab()
    {
        QTabBar* strip = ui.SSTab1()->Strip();
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(0).center());
    }
    void PressCtrlTab() { QTest::keyClick(Focus(), Qt::Key_Tab, Qt::ControlModifier); }
    void ActivateAnotherWindow()
    {
        otherWindow = std::make_unique<QWidget>();
        otherWindow->show();
        QApplication::setActiveWindow(otherWindow.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(otherWindow.get()));
    }
    void OpenFileMenu()
    {
        QMenuBar* bar = ui.window->menuBar();
        QAction* file = bar->actions().front();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    }
    void OpenContextMenu()
    {
        // Test input brings no context-menu event on this platform; the box gets the event itself.
        const QPoint centre = ui.WinningBox(0)->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre,
                                ui.WinningBox(0)->mapToGlobal(centre));
        QApplication::sendEvent(ui.WinningBox(0), &event);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    }
};

TEST_P(FocusPath, RunsTheRulesOnlyWhenTheFocusGoesToAnotherControl)
{
    const FocusPathCase& c = GetParam();
    TypeInto(0, "50");
    ASSERT_EQ(Focus(), ui.WinningBox(0));
    (this->*c.leave)();
    EXPECT_EQ(ui.WinningBox(0)->text(), c.rulesRun ? "" : "50");
    EXPECT_EQ(ui.window->Winning().Text(0), c.rulesRun ? "" : "50");
}

const FocusPathCase kFocusPaths[] = {
    {"tab", &FocusPath::PressTab, true},
    {"shift_tab", &FocusPath::PressBacktab, true},
    {"click_on_another_box", &FocusPath::ClickBonusBox, true},
    {"click_on_the_other_tab", &FocusPath::ClickFirstTab, true},
    {"ctrl_tab_to_the_other_page", &FocusPath::PressCtrlTab, true},
    {"window_deactivated", &FocusPath::ActivateAnotherWindow, false},
    {"menu_opened", &FocusPath::OpenFileMenu, false},
    {"context_menu_opened", &FocusPath::OpenContextMenu, false},
};

INSTANTIATE_TEST_SUITE_P(WinningBoxes, FocusPath, testing::ValuesIn(kFocusPaths), test::CaseName);

TEST_F(MatchWindow, RulesOfTheFocusedBoxRunBeforeTheSearchClick)
{
    ui.Generate();
    EnterAll(test::Then(test::FirstSix(), {{6, "7"}}));
    TypeInto(0, "50");
    Click(ui.cmdSearch());
    EXPECT_EQ(ui.WinningBox(0)->text(), "");
    ASSERT_EQ(ui.messages.shown.size(), 1u);
    EXPECT_EQ(ui.messages.shown[0].prompt, kProblem);
}

// Typing and paste both stop at two characters; a locked box takes neither.
struct TypingCase {
    const char* name;
    std::size_t box;
    bool paste;
    const char* input;
    const char* kept;
    const char* locks;
};

const TypingCase kTypingCases[] = {
    {"typed_digits_stop_at_two", 0, false, "4567", "45", "..LLLL."},
    {"pasted_digits_stop_at_two", 0, true, "4567", "45", "..LLLL."},
    {"paste_into_a_locked_box", 1, true, "7", "", ".LLLLL."},
    {"typing_into_a_locked_box", 1, false, "7", "", ".LLLLL."},
};

class Typing : public MatchWindow, public testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, KeepsWhatTheBoxTakes)
{
    const TypingCase& c = GetParam();
    Click(ui.WinningBox(c.box));
    if (c.paste) {
        QApplication::clipboard()->setText(QString::fromUtf8(c.input));
        QTest::keyClick(ui.WinningBox(c.box), Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(ui.WinningBox(c.box), QString::fromUtf8(c.input));
    }
    ClickReport();
    EXPECT_EQ(ui.WinningBox(c.box)->text(), c.kept);
    EXPECT_EQ(ui.window->Winning().Text(c.box), c.kept);
    EXPECT_EQ(ui.WinningBoxLocks(), c.locks);
}

INSTANTIATE_TEST_SUITE_P(WinningBoxes, Typing, testing::ValuesIn(kTypingCases), test::CaseName);

// Tab from the strip through the page and back to the strip; locked boxes
// take the focus, a disabled "Search" does not.
struct TabOrderCase {
    const char* name;
    bool generated;
    QStringList order;
};

const QStringList kBoxesZeroToFive{"txtWinNums(0)", "txtWinNums(1)", "txtWinNums(2)",
                                   "txtWinNums(3)", "txtWinNums(4)", "txtWinNums(5)"};

// clang-format off
const TabOrderCase kTabOrders[] = {
    {"search_enabled", true, kBoxesZeroToFive + QStringList{"cmdSearch", "txtResults", "txtWinNums(6)", "SSTab1Strip"}},
    {"search_disabled", false, kBoxesZeroToFive + QStringList{"txtResults", "txtWinNums(6)", "SSTab1Strip"}},
};
// clang-format on

class MatchTabOrder : public MatchWindow, public testing::WithParamInterface<TabOrderCase> {};

TEST_P(MatchTabOrder, WalksThePageInOrder)
{
    const TabOrderCase& c = GetParam();
    if (c.generated)
        ui.Generate();
    ui.SSTab1()->Strip()->setFocus(Qt::TabFocusReason);
    QStringList walked;
    for (qsizetype i = 0; i < c.order.size(); ++i) {
        QTest::keyClick(Focus(), Qt::Key_Tab);
        walked << (Focus() == ui.SSTab1()->Strip() ? QStringLiteral("SSTab1Strip")
                                                   : Focus()->objectName());
    }
    EXPECT_EQ(walked, c.order);
}

INSTANTIATE_TEST_SUITE_P(MatchPage, MatchTabOrder, testing::ValuesIn(kTabOrders), test::CaseName);

// A generated run with the six numbers and the bonus entered.
class SearchWindow : public MatchWindow {
protected:
    void SetUp() override
    {
        MatchWindow::SetUp();
        ui.Generate();
        EnterAll(test::Then(test::FirstSix(), {{6, "7"}}));
    }
};

// The scripted run counts 1, 2, ... 49 and round again, so set s holds the
// six numbers from 6s + 1 on, taken modulo 49: set 0 is 1 to 6, set 8 is 49
// and 1 to 5. The report shows one line per listed set.
const QString kReportForOneToSeven = QStringLiteral("There were 6 numbers in set -> 0\n"
                                                    "There were 5 numbers in set -> 8\n"
                                                    "There were 4 numbers in set -> 16\n"
                                                    "There were 3 numbers in set -> 17\n"
                                                    "There were 3 numbers in set -> 24\n"
                                                    "There were 4 numbers in set -> 25\n"
                                                    "There were 5 numbers in set -> 33\n"
                                                    "There were 6 numbers in set -> 41\n"
                                                    "There were 6 numbers in set -> 49\n"
                                                    "There were 5 numbers in set -> 57\n"
                                                    "There were 4 numbers in set -> 65\n"
                                                    "There were 3 numbers in set -> 66\n"
                                                    "There were 3 numbers in set -> 73\n"
                                                    "There were 4 numbers in set -> 74\n"
                                                    "There were 5 numbers in set -> 82\n"
                                                    "There were 6 numbers in set -> 90\n"
                                                    "There were 6 numbers in set -> 98\n");

// The same run with 25 as the bonus instead of 7.
const QString kReportForOneToSixAnd25 = QStringLiteral("There were 6 numbers in set -> 0\n"
                                                       "There were 5 numbers in set -> 8\n"
                                                       "There were 4 numbers in set -> 16\n"
                                                       "There were 3 numbers in set -> 24\n"
                                                       "There were 3 numbers in set -> 25\n"
                                                       "There were 4 numbers in set -> 33\n"
                                                       "There were 5 numbers in set -> 41\n"
                                                       "There were 6 numbers in set -> 49\n"
                                                       "There were 5 numbers in set -> 57\n"
                                                       "There were 4 numbers in set -> 65\n"
                                                       "There were 3 numbers in set -> 73\n"
                                                       "There were 3 numbers in set -> 74\n"
                                                       "There were 4 numbers in set -> 82\n"
                                                       "There were 5 numbers in set -> 90\n"
                                                       "There were 6 numbers in set -> 98\n");

TEST_F(SearchWindow, ShowsTheReportLineByLineAndTheSummary)
{
    Click(ui.cmdSearch());
    EXPECT_EQ(ui.txtResults()->toPlainText(), kReportForOneToSeven);
    EXPECT_EQ(ui.lblResults()->text(), "Search Results: 17 /100 found!");
    EXPECT_TRUE(ui.messages.shown.empty());

    ClickReport();
    QTest::keyClick(ui.txtResults(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ui.txtResults(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), kReportForOneToSeven);
}

TEST_F(SearchWindow, ASecondSearchReplacesTheReport)
{
    Click(ui.cmdSearch());
    Click(ui.cmdSearch());
    EXPECT_EQ(ui.txtResults()->toPlainText(), kReportForOneToSeven);
    EXPECT_EQ(ui.lblResults()->text(), "Search Results: 17 /100 found!");

    Enter({kBonusBox, "25"});
    Click(ui.cmdSearch());
    EXPECT_EQ(ui.txtResults()->toPlainText(), kReportForOneToSixAnd25);
    EXPECT_EQ(ui.lblResults()->text(), "Search Results: 15 /100 found!");
}

// The same counted run and draw in each language the program speaks, the
// program speaking it from before its window is made.
struct SearchLanguageCase {
    const char* name;
    Language language;
    const char* report;  // UTF-8
    const char* summary;
};

const SearchLanguageCase kSearchLanguages[] = {
    {"french", Language::French,
     // clang-format off
         "Il y avait 6 numéros dans la combinaison -> 0\n"
         "Il y avait 5 numéros dans la combinaison -> 8\n"
         "Il y avait 4 numéros dans la combinaison -> 16\n"
         "Il y avait 3 numéros dans la combinaison -> 17\n"
         "Il y avait 3 numéros dans la combinaison -> 24\n"
         "Il y avait 4 numéros dans la combinaison -> 25\n"
         "Il y avait 5 numéros dans la combinaison -> 33\n"
         "Il y avait 6 numéros dans la combinaison -> 41\n"
         "Il y avait 6 numéros dans la combinaison -> 49\n"
         "Il y avait 5 numéros dans la combinaison -> 57\n"
         "Il y avait 4 numéros dans la combinaison -> 65\n"
         "Il y avait 3 numéros dans la combinaison -> 66\n"
         "Il y avait 3 numéros dans la combinaison -> 73\n"
         "Il y avait 4 numéros dans la combinaison -> 74\n"
         "Il y avait 5 numéros dans la combinaison -> 82\n"
         "Il y avait 6 numéros dans la combinaison -> 90\n"
         "Il y avait 6 numéros dans la combinaison -> 98\n",
     // clang-format on
     "Résultats\u00a0: 17 /100 trouvées\u00a0!"},
    {"spanish", Language::Spanish,
     // clang-format off
         "Había 6 números en la combinación -> 0\n"
         "Había 5 números en la combinación -> 8\n"
         "Había 4 números en la combinación -> 16\n"
         "Había 3 números en la combinación -> 17\n"
         "Había 3 números en la combinación -> 24\n"
         "Había 4 números en la combinación -> 25\n"
         "Había 5 números en la combinación -> 33\n"
         "Había 6 números en la combinación -> 41\n"
         "Había 6 números en la combinación -> 49\n"
         "Había 5 números en la combinación -> 57\n"
         "Había 4 números en la combinación -> 65\n"
         "Había 3 números en la combinación -> 66\n"
         "Había 3 números en la combinación -> 73\n"
         "Había 4 números en la combinación -> 74\n"
         "Había 5 números en la combinación -> 82\n"
         "Había 6 números en la combinación -> 90\n"
         "Había 6 números en la combinación -> 98\n",
     // clang-format on
     "Resultados: ¡17 /100 halladas!"},
};

// Installed before the window is made, as the program does at its start.
struct SpeaksTheRowsLanguage {
    SpeaksTheRowsLanguage()
        : translations(testing::WithParamInterface<SearchLanguageCase>::GetParam().language)
    {
    }
    ProgramTranslations translations;
};

class SearchInEachLanguage : public SpeaksTheRowsLanguage,
                             public SearchWindow,
                             public testing::WithParamInterface<SearchLanguageCase> {};

TEST_P(SearchInEachLanguage, ShowsTheReportAndTheSummaryWordForWord)
{
    Click(ui.cmdSearch());
    EXPECT_EQ(ui.txtResults()->toPlainText().toStdString(), GetParam().report);
    EXPECT_EQ(ui.lblResults()->text().toStdString(), GetParam().summary);
}

INSTANTIATE_TEST_SUITE_P(Search, SearchInEachLanguage, testing::ValuesIn(kSearchLanguages),
                         test::CaseName);

// The words of a search at its edges: nothing found, and every set found
// with the highest set counted from 0.
struct SearchWordsCase {
    const char* name;
    std::vector<ListedSet> listed;
    QString lastLine;
    QString summary;
};

const SearchWordsCase kSearchWords[] = {
    {"nothing_found", {}, QString(), QStringLiteral("Search Results: 0 /100 found!")},
    {"every_set_found",
     [] {
         std::vector<ListedSet> every;
         for (std::size_t s = 0; s < kSetCount; ++s)
             every.push_back({s, 7});
         return every;
     }(),
     QStringLiteral("There were 7 numbers in set -> 99"),
     QStringLiteral("Search Results: 100 /100 found!")},
};

class SearchWords : public testing::TestWithParam<SearchWordsCase> {};

TEST_P(SearchWords, NameEachListedSetAndTheCount)
{
    const SearchWordsCase& c = GetParam();
    const QString report = SearchReportText({c.listed});
    EXPECT_EQ(report.count(QLatin1Char('\n')), qsizetype(c.listed.size()));
    EXPECT_EQ(report.split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(int(c.listed.size()) - 1),
              c.lastLine);
    EXPECT_EQ(SearchSummaryText({c.listed}), c.summary);
}

INSTANTIATE_TEST_SUITE_P(Search, SearchWords, testing::ValuesIn(kSearchWords), test::CaseName);

// An empty box stops the search with the message, before anything changes.
struct EmptyBoxCase {
    const char* name;
    std::size_t emptied;
};

const EmptyBoxCase kEmptyBoxes[] = {
    {"box0_empty", 0},
    {"box3_empty", 3},
    {"bonus_empty", kBonusBox},
};

class EmptyBoxSearch : public SearchWindow, public testing::WithParamInterface<EmptyBoxCase> {};

TEST_P(EmptyBoxSearch, ShowsTheErrorAndKeepsReportAndSummary)
{
    Click(ui.cmdSearch());
    const QString report = ui.txtResults()->toPlainText();
    const QString summary = ui.lblResults()->text();
    ASSERT_FALSE(report.isEmpty());

    Enter({GetParam().emptied, ""});
    Click(ui.cmdSearch());
    ASSERT_EQ(ui.messages.shown.size(), 1u);
    EXPECT_EQ(ui.messages.shown[0].prompt, kProblem);
    EXPECT_EQ(ui.messages.shown[0].title, "ERROR");
    EXPECT_EQ(ui.txtResults()->toPlainText(), report);
    EXPECT_EQ(ui.lblResults()->text(), summary);
}

INSTANTIATE_TEST_SUITE_P(Search, EmptyBoxSearch, testing::ValuesIn(kEmptyBoxes), test::CaseName);

}  // namespace
}  // namespace lotto
