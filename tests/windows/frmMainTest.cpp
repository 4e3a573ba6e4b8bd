// SPDX-License-Identifier: MIT
#include "FaceStandIns.h"
#include "NamedCases.h"
#include "SetLine.h"
#include "TabContainer.h"
#include "Twips.h"
#include "WindowDoubles.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>

#include <gtest/gtest.h>

namespace lotto {
namespace {

using test::Face;
using test::kEmptyListState;
using test::kGeneratedState;
using test::kMsSansSerif;
using test::kVerdana;
using test::Name;
using test::RandomScript;
using test::WindowWithDoubles;

class MainWindow : public testing::Test {
protected:
    explicit MainWindow(RandomScript script = {}) : ui(std::move(script)) {}

    void SetUp() override { ASSERT_TRUE(ui.ShowActive()); }

    void TearDown() override { ui.window.reset(); }

    WindowWithDoubles ui;
};

TEST_F(MainWindow, OpensInTheInitialState)
{
    EXPECT_EQ(ui.CommandState(), kEmptyListState);
    EXPECT_EQ(ui.lstNums()->count(), 0);
    EXPECT_EQ(ui.NumberTexts(), QStringList(6, QString()));
    EXPECT_TRUE(ui.txtResults()->toPlainText().isEmpty());
    EXPECT_EQ(ui.lblResults()->text(), "Search Results");
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(ui.WinningBox(i)->text().isEmpty()) << i;
        EXPECT_EQ(ui.WinningBox(i)->isReadOnly(), i >= 1 && i <= 5) << i;
    }
    EXPECT_EQ(ui.SSTab1()->CurrentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), ui.SSTab1()->Strip());
}

// Which menu commands wait for a full list, as a user finds them before and
// after a run. The command state the other tests compare follows the menu
// table's column; these rows hold that column to what each command needs.
struct OfferedCase {
    const char* name;
    const char* command;
    bool needsFullList;
};

using test::PrintTo;

const OfferedCase kOffered[] = {
    {"new", "mnuNew", false},      {"open", "mnuOpen", false},
    {"save", "mnuSave", true},     {"check_prizes", "mnuPrizes", true},
    {"print", "mnuPrint", true},   {"copy", "mnuCopy", true},
    {"export", "mnuExport", true}, {"exit", "mnuExit", false},
    {"about", "mnuLotto", false},  {"help", "mnuHelp", false},
};

class CommandOffered : public MainWindow, public testing::WithParamInterface<OfferedCase> {};

TEST_P(CommandOffered, OnlyWhenTheListHoldsWhatItNeeds)
{
    const OfferedCase& c = GetParam();
    ASSERT_TRUE(ui.CommandState().contains(c.command)) << "no command " << c.command;
    EXPECT_EQ(ui.CommandState().at(c.command), !c.needsFullList) << "before a run";
    ui.Generate();
    EXPECT_TRUE(ui.CommandState().at(c.command)) << "after a run";
}

INSTANTIATE_TEST_SUITE_P(MainWindow, CommandOffered, testing::ValuesIn(kOffered), test::CaseName);

TEST_F(MainWindow, GenerateListsTheTableAndSwitchesCommands)
{
    ui.Generate();
    ASSERT_EQ(ui.lstNums()->count(), 100);
    for (int k = 0; k < 100; ++k) {
        EXPECT_EQ(ui.lstNums()->item(k)->text().toStdString(),
                  SetLine(ui.window->Generator().Sets()[static_cast<std::size_t>(k)]))
            << "line " << k;
    }
    EXPECT_EQ(ui.CommandState(), kGeneratedState);
    EXPECT_TRUE(ui.lstNums()->selectedItems().isEmpty());
    EXPECT_EQ(ui.NumberTexts(), QStringList(6, QString()));
}

// The greyed "Generate!" says what brings it back, where a user rests the
// mouse on it; an enabled one needs no hint.
struct HintCase {
    const char* name;
    std::function<void(const WindowWithDoubles&)> steps;
    const char* hint;  // "" for none
};

using test::PrintTo;

const char* const kNewRunHint = "File > New Lotto Sets starts a new run";

const HintCase kHints[] = {
    {"initial", [](const WindowWithDoubles&) {}, ""},
    {"after_a_run", [](const WindowWithDoubles& ui) { ui.Generate(); }, kNewRunHint},
    {"after_new",
     [](const WindowWithDoubles& ui) {
         ui.Generate();
         ui.ChooseNew();
     },
     ""},
    {"after_new_and_a_second_run",
     [](const WindowWithDoubles& ui) {
         ui.Generate();
         ui.ChooseNew();
         ui.Generate();
     },
     kNewRunHint},
};

class GenerateHint : public MainWindow, public testing::WithParamInterface<HintCase> {};

TEST_P(GenerateHint, ShowsOnlyWhileTheButtonIsGreyed)
{
    const HintCase& c = GetParam();
    c.steps(ui);
    QPushButton* cmdGen = ui.cmdGen();
    EXPECT_EQ(cmdGen->isEnabled(), *c.hint == '\0');
    EXPECT_EQ(cmdGen->text(), "Generate!");
    // As the mouse resting on the button asks for it.
    QToolTip::hideText();
    const QPoint at = cmdGen->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, cmdGen->mapToGlobal(at));
    QApplication::sendEvent(cmdGen, &help);
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), QString::fromUtf8(c.hint));
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(MainWindow, GenerateHint, testing::ValuesIn(kHints), test::CaseName);

class ViewerWindow : public MainWindow {
protected:
    ViewerWindow()
        : MainWindow(RandomScript::OfNumbers({7, 12, 23, 31, 40, 45, 3, 9, 27, 33, 41, 2}))
    {
    }
};

TEST_F(ViewerWindow, MouseSelectionShowsTheSetWithoutLeadingZeros)
{
    ui.Generate();
    ui.SelectLine(0);
    EXPECT_EQ(ui.NumberTexts(), (QStringList{"7", "12", "23", "31", "40", "45"}));
    EXPECT_EQ(ui.Box("textNums", 5)->palette().color(QPalette::Text), QColor(255, 0, 0));
    ui.SelectLine(1);
    EXPECT_EQ(ui.NumberTexts(), (QStringList{"3", "9", "27", "33", "41", "2"}));
    EXPECT_EQ(ui.CommandState(), kGeneratedState);
}

TEST_F(ViewerWindow, ArrowKeysShowEachSetInTurn)
{
    ui.Generate();
    ui.SelectLine(0);
    QTest::keyClick(ui.lstNums(), Qt::Key_Down);
    EXPECT_EQ(ui.NumberTexts(), (QStringList{"3", "9", "27", "33", "41", "2"}));
    for (int row = 2; row < 100; ++row) {
        QTest::keyClick(ui.lstNums(), Qt::Key_Down);
        const Set& set = ui.window->Generator().Sets()[static_cast<std::size_t>(row)];
        ASSERT_EQ(ui.Box("textNums", 0)->text(), QString::number(set[0])) << "row " << row;
        ASSERT_EQ(ui.Box("textNums", 5)->text(), QString::number(set[5])) << "row " << row;
    }
    QTest::keyClick(ui.lstNums(), Qt::Key_Up);
    EXPECT_EQ(ui.lstNums()->currentRow(), 98);
}

// New from each state: the list, the six boxes and the report emptied, the
// Generated commands off; the page in front, the winning boxes, the summary
// and the table behind the list kept; and "Generate!" then lists a fresh run.
struct NewCase {
    const char* name;
    std::function<void(const WindowWithDoubles&)> steps;
    const char* summary;
};

const char* const kSummaryOfOneToSeven = "Search Results: 17 /100 found!";

// The seven boxes filled with 1 to 7, box by box, and "Search" clicked.
void SearchForOneToSeven(const WindowWithDoubles& ui)
{
    ui.TypeDraw({"1", "2", "3", "4", "5", "6", "7"});
    QTest::mouseClick(ui.cmdSearch(), Qt::LeftButton);
}

const NewCase kNewCases[] = {
    {"on_opening", [](const WindowWithDoubles&) {}, "Search Results"},
    {"after_a_run_with_a_line_shown",
     [](const WindowWithDoubles& ui) {
         ui.Generate();
         ui.SelectLine(3);
     },
     "Search Results"},
    {"after_a_search_on_the_match_page",
     [](const WindowWithDoubles& ui) {
         ui.Generate();
         ui.SelectLine(3);
         ui.SSTab1()->SetCurrentIndex(1);
         SearchForOneToSeven(ui);
     },
     kSummaryOfOneToSeven},
    {"after_new",
     [](const WindowWithDoubles& ui) {
         ui.Generate();
         ui.SSTab1()->SetCurrentIndex(1);
         SearchForOneToSeven(ui);
         ui.ChooseNew();
     },
     kSummaryOfOneToSeven},
};

class NewRun : public MainWindow, public testing::WithParamInterface<NewCase> {
protected:
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (std::size_t k = 0; k < kWinningBoxCount; ++k)
            texts << ui.WinningBox(k)->text();
        return texts;
    }
    QStringList ModelTexts() const
    {
        QStringList texts;
        for (const std::string& text : ui.window->Winning().Texts())
            texts << QString::fromStdString(text);
        return texts;
    }
    QList<bool> BoxLocks() const
    {
        QList<bool> locks;
        for (std::size_t k = 0; k < kWinningBoxCount; ++k)
            locks << ui.WinningBox(k)->isReadOnly();
        return locks;
    }
};

TEST_P(NewRun, EmptiesTheListBoxesAndReportAndKeepsTheRest)
{
    const NewCase& c = GetParam();
    c.steps(ui);
    ASSERT_EQ(ui.lblResults()->text(), c.summary);
    const int page = ui.SSTab1()->CurrentIndex();
    const QStringList winning = BoxTexts();
    const QList<bool> locks = BoxLocks();
    const SetTable table = ui.window->Generator().Sets();

    ui.ChooseNew();
    EXPECT_EQ(ui.lstNums()->count(), 0);
    EXPECT_EQ(ui.NumberTexts(), QStringList(6, QString()));
    EXPECT_TRUE(ui.txtResults()->toPlainText().isEmpty());
    EXPECT_EQ(ui.CommandState(), kEmptyListState);
    EXPECT_EQ(ui.lblResults()->text(), c.summary);
    EXPECT_EQ(ui.SSTab1()->CurrentIndex(), page);
    EXPECT_EQ(BoxTexts(), winning);
    EXPECT_EQ(ModelTexts(), winning);
    EXPECT_EQ(BoxLocks(), locks);
    EXPECT_EQ(ui.window->Generator().Sets(), table);

    ui.Generate();
    EXPECT_EQ(ui.lstNums()->count(), 100);
    EXPECT_NE(ui.window->Generator().Sets(), table);
    EXPECT_EQ(ui.lstNums()->item(0)->text().toStdString(),
              SetLine(ui.window->Generator().Sets()[0]));
    EXPECT_EQ(ui.NumberTexts(), QStringList(6, QString()));
    EXPECT_EQ(ui.CommandState(), kGeneratedState);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, NewRun, testing::ValuesIn(kNewCases), test::CaseName);

// Keys that must run nothing in a state, told apart by the entry they would run.
struct InertKeyCase {
    const char* name;
    bool afterGenerate;
    QKeyCombination key;
    const char* entry;
};

const InertKeyCase kInertKeys[] = {
    {"ctrl_s_initial", false, Qt::CTRL | Qt::Key_S, "mnuSave"},
    {"ctrl_x_initial", false, Qt::CTRL | Qt::Key_X, "mnuExport"},
    {"ctrl_x_generated", true, Qt::CTRL | Qt::Key_X, "mnuExport"},
    {"f1_initial", false, QKeyCombination(Qt::Key_F1), "mnuHelp"},
    {"f1_generated", true, QKeyCombination(Qt::Key_F1), "mnuHelp"},
    {"enter_initial", false, QKeyCombination(Qt::Key_Return), "cmdGen"},
    {"escape_initial", false, QKeyCombination(Qt::Key_Escape), "cmdGen"},
};

class InertKey : public MainWindow, public testing::WithParamInterface<InertKeyCase> {};

TEST_P(InertKey, RunsNoCommand)
{
    const InertKeyCase& c = GetParam();
    if (c.afterGenerate)
        ui.Generate();
    QObject* entry = ui.window->findChild<QObject*>(c.entry);
    ASSERT_NE(entry, nullptr);
    std::unique_ptr<QSignalSpy> spy;
    if (auto* action = qobject_cast<QAction*>(entry))
        spy = std::make_unique<QSignalSpy>(action, &QAction::triggered);
    else
        spy =
            std::make_unique<QSignalSpy>(qobject_cast<QPushButton*>(entry), &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), c.key.key(), c.key.keyboardModifiers());
    EXPECT_EQ(spy->count(), 0);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, InertKey, testing::ValuesIn(kInertKeys), test::CaseName);

TEST_F(MainWindow, MenusOfferTheirEntriesButNotTheHiddenOnes)
{
    QStringList shown;
    for (QAction* menu : ui.window->menuBar()->actions()) {
        shown << menu->text();
        for (QAction* entry : menu->menu()->actions()) {
            if (entry->isVisible())
                shown << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        }
    }
    EXPECT_EQ(shown, (QStringList{"File", "New Lotto Sets", "Open Lotto Sets...", "Save Lotto Sets",
                                  "Check Prizes...", "Check Tickets...", "Print Lotto Sets...",
                                  "Copy Lotto Sets", "-", "Exit", "About", "Lotto Ballix"}));
    EXPECT_EQ(ui.Action("mnuNew")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(ui.Action("mnuOpen")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(ui.Action("mnuSave")->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(ui.Action("mnuPrizes")->shortcut(), QKeySequence("Ctrl+K"));
    EXPECT_EQ(ui.Action("mnuTickets")->shortcut(), QKeySequence("Ctrl+T"));
    EXPECT_EQ(ui.Action("mnuPrint")->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(ui.Action("mnuCopy")->shortcut(), QKeySequence("Ctrl+Shift+C"));
}

// The two ways out end the program at once, with nothing asked first. File >
// Exit asks the program's end, whose double here leaves the window open; the
// close box closes the last window, which ends a Qt program by itself.
struct EndCase {
    const char* name;
    std::function<void(const WindowWithDoubles&)> leave;
    int endsAsked;
    bool windowClosed;
};

const EndCase kEnds[] = {
    {"file_exit", [](const WindowWithDoubles& ui) { ui.Action("mnuExit")->trigger(); }, 1, false},
    {"close_box", [](const WindowWithDoubles& ui) { EXPECT_TRUE(ui.window->close()); }, 0, true},
};

class Leaving : public MainWindow, public testing::WithParamInterface<EndCase> {};

TEST_P(Leaving, EndsWithoutAQuestion)
{
    const EndCase& c = GetParam();
    ui.Generate();
    c.leave(ui);
    EXPECT_EQ(ui.end.ends, c.endsAsked);
    EXPECT_EQ(!ui.window->isVisible(), c.windowClosed);
    EXPECT_TRUE(ui.messages.shown.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, Leaving, testing::ValuesIn(kEnds), test::CaseName);

TEST_F(MainWindow, TabWalksTheFirstPageInOrder)
{
    const QStringList expected{"lstNums",     "textNums(5)", "textNums(4)", "textNums(3)",
                               "textNums(2)", "textNums(1)", "textNums(0)", "cmdGen"};
    for (const QString& name : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Name(QApplication::focusWidget()), name);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui.SSTab1()->Strip());

    ui.Generate();  // "Generate!" is now disabled and skipped
    ui.SSTab1()->Strip()->setFocus();
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Name(QApplication::focusWidget()), "textNums(0)");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui.SSTab1()->Strip());
}

TEST_F(MainWindow, CtrlTabSwitchesPagesAndShowsOnlyTheCurrentOne)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(ui.SSTab1()->CurrentIndex(), 1);
    EXPECT_TRUE(ui.cmdSearch()->isVisible());
    EXPECT_FALSE(ui.cmdGen()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(ui.SSTab1()->CurrentIndex(), 0);
    EXPECT_FALSE(ui.cmdSearch()->isVisible());
}

TEST_F(MainWindow, WindowIsFixedAtItsPlaceAtEveryScale)
{
    const QWidget* client = ui.window->centralWidget();
    EXPECT_EQ(client->size(), QSize(TwipsToPixels(5235), TwipsToPixels(9030)));
    EXPECT_EQ(client->mapToGlobal(QPoint(0, 0)), QPoint(TwipsToPixels(5280), TwipsToPixels(1815)));
    EXPECT_EQ(ui.window->minimumSize(), ui.window->maximumSize());
    EXPECT_EQ(ui.window->windowTitle(), "Lotto Ballix");
    const Qt::WindowFlags flags = ui.window->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE((flags & Qt::Tool) == Qt::Tool);
    EXPECT_EQ(ui.window->palette().color(QPalette::Window), QColor(224, 224, 224));
}

// Software centres are told the shortest screen that holds the fixed window
// (the metainfo's display_length). Offscreen the window has no frame; a title
// bar and a desktop's panel take up to 72 pixels more.
TEST_F(MainWindow, FitsTheScreenSoftwareCentresAreToldOfAtEveryScale)
{
    constexpr int kTitleBarAndPanel = 72;
    EXPECT_LE(ui.window->frameGeometry().height() + kTitleBarAndPanel, LOTTO_MIN_DISPLAY_LENGTH);
    EXPECT_LE(ui.window->frameGeometry().width(), LOTTO_MIN_DISPLAY_LENGTH);
}

// Every control's rectangle on the tab container, in twips, with its font.
struct PlaceCase {
    const char* name;
    int left, top, width, height;
    Face face;
    double points;
    bool bold;
};

const PlaceCase kPlaces[] = {
    {"Label2", 3720, 720, 735, 255, kMsSansSerif, 8.25, false},
    {"textNums(0)", 840, 1020, 495, 495, kVerdana, 12, true},
    {"textNums(5)", 3840, 1020, 495, 495, kVerdana, 12, true},
    {"lstNums", 840, 1680, 3615, 6060, kVerdana, 9.75, true},
    {"cmdGen", 2040, 7920, 1335, 495, kMsSansSerif, 12, false},
    {"Label1", 3720, 720, 735, 255, kMsSansSerif, 8.25, false},
    {"txtWinNums(0)", 240, 960, 495, 495, kMsSansSerif, 12, true},
    {"txtWinNums(6)", 3840, 960, 495, 495, kMsSansSerif, 12, true},
    {"cmdSearch", 3240, 1680, 1095, 495, kMsSansSerif, 12, false},
    {"lblResults", 120, 2160, 3735, 375, kMsSansSerif, 12, true},
    {"txtResults", 120, 2520, 4935, 6135, kMsSansSerif, 9.75, false},
};

class ControlPlace : public MainWindow, public testing::WithParamInterface<PlaceCase> {};

TEST_P(ControlPlace, MatchesItsTwipRectangleAndFontAtEveryScale)
{
    const PlaceCase& c = GetParam();
    QWidget* control = ui.Find<QWidget>(c.name);
    ASSERT_NE(control, nullptr);
    const QPoint topLeft = control->mapTo(ui.SSTab1(), QPoint(0, 0));
    EXPECT_EQ(QRect(topLeft, control->size()),
              QRect(TwipsToPixels(c.left), TwipsToPixels(c.top), TwipsToPixels(c.width),
                    TwipsToPixels(c.height)));
    ui.ShowASet();
    ui.ShowPageOf(*control);
    EXPECT_TRUE(test::DrawsIn(control->font(), c.face));
    EXPECT_DOUBLE_EQ(control->font().pointSizeF(), c.points);
    EXPECT_EQ(control->font().bold(), c.bold);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, ControlPlace, testing::ValuesIn(kPlaces), test::CaseName);

TEST_F(MainWindow, ControlArraysRunInOneRowSixHundredTwipsApartAtEveryScale)
{
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ui.Box("textNums", i)->x(), TwipsToPixels(840 + 600 * i)) << i;
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(ui.WinningBox(i)->x(), TwipsToPixels(240 + 600 * i)) << i;
    EXPECT_EQ(ui.Box("textNums", 5)->x(), ui.WinningBox(6)->x());
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(ui.Box("textNums", i)->isReadOnly()) << i;
    EXPECT_EQ(ui.SSTab1()->Strip()->height(), TwipsToPixels(520));
    EXPECT_EQ(ui.SSTab1()->Strip()->tabText(0), "Generate Numbers");
    EXPECT_EQ(ui.SSTab1()->Strip()->tabText(1), "Match numbers");
}

}  // namespace
}  // namespace lotto
