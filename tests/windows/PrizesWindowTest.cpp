// SPDX-License-Identifier: MIT
#include "ModalWindows.h"
#include "NamedCases.h"
#include "PrizeTiers.h"
#include "TabContainer.h"
#include "Twips.h"
#include "WindowDoubles.h"
#include "frmPrizes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lotto {
namespace {

using testing::WhileModal;
using testing::WindowWithDoubles;

// Typed in this order into the boxes; the second as 07.
const std::vector<const char*> kDrawTexts{"23", "07", "45", "12", "40", "31", "3"};
constexpr Set kNoneDrawn{1, 2, 4, 5, 6, 8};

// A run whose sets win in known places, the first and the last line among them.
SetTable KnownTable()
{
    SetTable table;
    table.fill(kNoneDrawn);
    table[0] = {45, 40, 31, 23, 12, 7};
    table[99] = {7, 12, 23, 31, 40, 3};
    table[2] = {1, 7, 2, 12, 23, 31};
    table[87] = {7, 12, 23, 31, 3, 1};
    table[49] = {7, 12, 23, 1, 2, 4};
    for (std::size_t s : {9, 10, 11})
        table[s] = {7, 12, 3, 1, 2, 4};
    return table;
}

testing::RandomScript ScriptFor(const SetTable& table)
{
    std::vector<Number> numbers;
    for (const Set& set : table)
        numbers.insert(numbers.end(), set.begin(), set.end());
    return testing::RandomScript::OfNumbers(numbers);
}

const QString kKnownText = QStringLiteral("Draw: 23 7 45 12 40 31 + bonus 3\n"
                                          "6 numbers: 1 set, line 1\n"
                                          "5 numbers + bonus: 1 set, line 100\n"
                                          "5 numbers: none\n"
                                          "4 numbers: 2 sets, lines 3, 88\n"
                                          "3 numbers: 1 set, line 50\n"
                                          "2 numbers + bonus: 3 sets, lines 10, 11, 12\n"
                                          "2 numbers: none\n"
                                          "Winning sets: 8 of 100");

const QString kTypeADraw = QStringLiteral(
    "Type six different numbers from 1 to 49 and a bonus number that is not one of them");

// Whether the window became the active one; a modal window owned by the
// active one counts as active before the activation reaches it.
bool ActiveNow(QWidget& window)
{
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

// The main window, shown and active, whose "Generate!" lists the known table.
class PrizesCommand : public ::testing::Test {
protected:
    PrizesCommand() : ui(ScriptFor(KnownTable())) {}

    void SetUp() override { ASSERT_TRUE(ui.ShowActive()); }
    void TearDown() override
    {
        ui.window.reset();
        QApplication::clipboard()->clear();
    }

    // Each text typed into its box in turn, as a user clicks into each box;
    // the focus stays in the last box typed into, whose rules have not run.
    void TypeIntoBox(std::size_t k, const char* text)
    {
        ui.SSTab1()->SetCurrentIndex(1);
        QLineEdit* box = ui.WinningBox(k);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (*text)
            QTest::keyClicks(box, QString::fromLatin1(text));
        else
            QTest::keyClick(box, Qt::Key_Delete);
    }
    void TypeDraw(const std::vector<const char*>& texts)
    {
        for (std::size_t k = 0; k < texts.size(); ++k)
            TypeIntoBox(k, texts[k]);
    }

    // Ctrl+K; the Prizes window's text if it opened, closed again at once.
    std::optional<std::string> PressCtrlK()
    {
        std::optional<std::string> text;
        WhileModal(
            [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier); },
            [&](QWidget& window) {
                EXPECT_TRUE(ActiveNow(window));
                if (auto* box = window.findChild<QPlainTextEdit*>("txtPrizes"))
                    text = box->toPlainText().toStdString();
            });
        // The window manager gives the activation back to the main window.
        QApplication::setActiveWindow(ui.window.get());
        return text;
    }

    // What the user sees of the main window, and the window's model of the boxes.
    std::vector<std::string> MainWindowState() const
    {
        std::vector<QString> state{
            QString::number(ui.SSTab1()->CurrentIndex()),
            testing::Name(ui.window->focusWidget()),
            QString::number(ui.lstNums()->currentRow()),
            ui.txtResults()->toPlainText(),
            ui.lblResults()->text(),
        };
        for (int i = 0; i < ui.lstNums()->count(); ++i)
            state.push_back(ui.lstNums()->item(i)->text());
        for (std::size_t k = 0; k < 6; ++k)
            state.push_back(ui.Box("textNums", k)->text());
        for (std::size_t k = 0; k < kWinningBoxCount; ++k) {
            state.push_back(ui.WinningBox(k)->text() +
                            (ui.WinningBox(k)->isReadOnly() ? " locked" : " open"));
            state.push_back(QString::fromStdString(ui.window->Winning().Text(k)) +
                            (ui.window->Winning().Locked(k) ? " locked" : " open"));
        }
        for (QWidget* command :
             {static_cast<QWidget*>(ui.cmdGen()), static_cast<QWidget*>(ui.cmdSearch())})
            state.push_back(command->isEnabled() ? "on" : "off");
        for (const char* entry : {"mnuSave", "mnuExport", "mnuPrizes"})
            state.push_back(ui.Action(entry)->isEnabled() ? "on" : "off");
        std::vector<std::string> texts;
        for (const QString& line : state)
            texts.push_back(line.toStdString());
        return texts;
    }
    static std::string Name(const QWidget* widget) { return testing::Name(widget).toStdString(); }

    WindowWithDoubles ui;
};

TEST_F(PrizesCommand, ListsEveryTierByTheLinesOfTheList)
{
    ui.Generate();
    ui.SelectLine(5);
    TypeDraw(kDrawTexts);
    QTest::mouseClick(ui.cmdSearch(), Qt::LeftButton);
    ui.WinningBox(6)->setFocus(Qt::MouseFocusReason);
    const std::vector<std::string> before = MainWindowState();

    std::string text, focus;
    bool closeIsDefault = false, readOnly = false;
    const bool shown =
        WhileModal([&] { QTest::keyClick(ui.WinningBox(6), Qt::Key_K, Qt::ControlModifier); },
                   [&](QWidget& window) {
                       ASSERT_TRUE(ActiveNow(window));
                       EXPECT_EQ(window.objectName(), "frmPrizes");
                       EXPECT_EQ(window.windowTitle(), "Prizes");
                       EXPECT_EQ(window.parentWidget(), ui.window.get());
                       EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
                       auto* box = window.findChild<QPlainTextEdit*>("txtPrizes");
                       ASSERT_NE(box, nullptr);
                       text = box->toPlainText().toStdString();
                       readOnly = box->isReadOnly();
                       focus = Name(QApplication::focusWidget());
                       closeIsDefault = window.findChild<QPushButton*>("cmdClose")->isDefault();
                   });
    ASSERT_TRUE(shown);
    EXPECT_EQ(text, kKnownText.toStdString());
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(focus, "cmdClose");
    EXPECT_TRUE(closeIsDefault);
    EXPECT_TRUE(ui.messages.shown.empty());
    EXPECT_EQ(MainWindowState(), before);
}

TEST_F(PrizesCommand, ShowsTheRankingOfTheSetsInTheListNow)
{
    ui.Generate();
    TypeDraw(kDrawTexts);
    ASSERT_EQ(PressCtrlK(), kKnownText.toStdString());
    // Another draw over the same list, then another list.
    TypeIntoBox(6, "8");
    const std::optional<DrawnNumbers> draw = ReadDraw(ui.window->Winning().Texts());
    ASSERT_TRUE(draw);
    EXPECT_EQ(PressCtrlK(),
              PrizesText(*draw, RankSets(KnownTable(), *draw, kDefaultGame)).toStdString());
    QTest::keyClick(ui.window.get(), Qt::Key_N, Qt::ControlModifier);
    ui.Generate();
    EXPECT_EQ(PressCtrlK(),
              PrizesText(*draw, RankSets(ui.window->Generator().Sets(), *draw, kDefaultGame))
                  .toStdString());
    EXPECT_NE(KnownTable(), ui.window->Generator().Sets());
}

// Boxes that make no draw: the seven typed in turn, then one box typed into
// again, the focus staying there so its rules have not run.
struct RefusedCase {
    const char* name;
    std::vector<const char*> texts;
    std::size_t againBox;
    const char* againText;  // nullptr: no box typed into again
};

using test::PrintTo;

// clang-format off
const RefusedCase kRefused[] = {
    {"bonus_box_empty", {"23", "7", "45", "12", "40", "31"}, 0, nullptr},
    {"a_box_emptied_again", kDrawTexts, 2, ""},
    {"zero", {"23", "7", "45", "0", "40", "31", "3"}, 0, nullptr},
    {"a_negative_number", {"-5", "7", "45", "12", "40", "31", "3"}, 0, nullptr},
    {"fifty_not_yet_left", kDrawTexts, 4, "50"},
    {"a_repeat_among_the_six", {"23", "7", "45", "12", "40", "07", "3"}, 0, nullptr},
    {"bonus_is_one_of_the_six", kDrawTexts, 6, "45"},
    {"a_text_the_numeric_test_refuses", kDrawTexts, 6, "."},
};
// clang-format on

class RefusedDraw : public PrizesCommand, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDraw, ShowsWhatToTypeAndNoWindow)
{
    const RefusedCase& c = GetParam();
    ui.Generate();
    TypeDraw(c.texts);
    if (c.againText)
        TypeIntoBox(c.againBox, c.againText);
    const std::vector<std::string> before = MainWindowState();

    EXPECT_EQ(PressCtrlK(), std::nullopt);
    ASSERT_EQ(ui.messages.shown.size(), 1u);
    EXPECT_EQ(ui.messages.shown[0].prompt.toStdString(), kTypeADraw.toStdString());
    // The application's title.
    EXPECT_TRUE(ui.messages.shown[0].title.isEmpty());
    EXPECT_EQ(MainWindowState(), before);
}

INSTANTIATE_TEST_SUITE_P(PrizesCommand, RefusedDraw, ::testing::ValuesIn(kRefused), test::CaseName);

// The entry follows "Search" through the command states.
enum class State { Initial, Generated, AfterNew };

struct StateCase {
    const char* name;
    State state;
    bool enabled;
};

const StateCase kStates[] = {
    {"initial", State::Initial, false},
    {"generated", State::Generated, true},
    {"after_new", State::AfterNew, false},
};

class PrizesInState : public PrizesCommand, public ::testing::WithParamInterface<StateCase> {};

TEST_P(PrizesInState, IsEnabledExactlyWhenSearchIs)
{
    const StateCase& c = GetParam();
    TypeDraw(kDrawTexts);
    if (c.state != State::Initial)
        ui.Generate();
    if (c.state == State::AfterNew)
        QTest::keyClick(ui.window.get(), Qt::Key_N, Qt::ControlModifier);

    EXPECT_EQ(ui.Action("mnuPrizes")->isEnabled(), c.enabled);
    EXPECT_EQ(ui.cmdSearch()->isEnabled(), c.enabled);
    const std::optional<std::string> shown = PressCtrlK();
    EXPECT_EQ(shown.has_value(), c.enabled);
    EXPECT_TRUE(ui.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(PrizesCommand, PrizesInState, ::testing::ValuesIn(kStates),
                         test::CaseName);

// What the user does in the open window, and whether the window then closes.
struct InWindowCase {
    const char* name;
    bool inText;  // with the focus moved to the text first
    std::vector<QKeyCombination> keys;
    bool clickClose;
    bool closes;
    bool copies = false;  // the whole text lands on the clipboard
};

// clang-format off
const InWindowCase kInWindow[] = {
    {"escape", false, {QKeyCombination(Qt::Key_Escape)}, false, true},
    {"return", false, {QKeyCombination(Qt::Key_Return)}, false, true},
    {"keypad_enter", false, {Qt::KeypadModifier | Qt::Key_Enter}, false, true},
    {"space_on_close", false, {QKeyCombination(Qt::Key_Space)}, false, true},
    {"click_on_close", false, {}, true, true},
    {"escape_in_the_text", true, {QKeyCombination(Qt::Key_Escape)}, false, true},
    {"return_in_the_text", true, {QKeyCombination(Qt::Key_Return)}, false, true},
    {"select_all_and_copy_in_the_text", true, {Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_C}, false, false, true},
    {"typing_in_the_text", true, {QKeyCombination(Qt::Key_X), QKeyCombination(Qt::Key_Delete)}, false, false},
};
// clang-format on

class InPrizesWindow : public PrizesCommand, public ::testing::WithParamInterface<InWindowCase> {};

TEST_P(InPrizesWindow, ClosesByCloseEnterOrEscapeOnly)
{
    const InWindowCase& c = GetParam();
    ui.Generate();
    TypeDraw(kDrawTexts);
    const std::vector<std::string> before = MainWindowState();

    bool open = true;
    std::string text, focus;
    const bool shown = WhileModal(
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier); },
        [&](QWidget& window) {
            ASSERT_TRUE(ActiveNow(window));
            auto* box = window.findChild<QPlainTextEdit*>("txtPrizes");
            if (c.inText)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            focus = Name(QApplication::focusWidget());
            for (QKeyCombination key : c.keys)
                QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
            if (c.clickClose)
                QTest::mouseClick(window.findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
            open = window.isVisible();
            text = box->toPlainText().toStdString();
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(focus, c.inText ? "txtPrizes" : "cmdClose");
    EXPECT_EQ(open, !c.closes);
    EXPECT_EQ(text, kKnownText.toStdString()) << "the text changed";
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              c.copies ? kKnownText.toStdString() : "");
    EXPECT_EQ(MainWindowState(), before);
}

INSTANTIATE_TEST_SUITE_P(PrizesCommand, InPrizesWindow, ::testing::ValuesIn(kInWindow),
                         test::CaseName);

// The window alone, for a draw and a ranking made up by the test.
class PrizesWindow : public ::testing::Test {
protected:
    void Show(const PrizeRanking& ranking,
              const DrawnNumbers& draw = {{41, 42, 43, 44, 46, 47}, 48})
    {
        window = std::make_unique<frmPrizes>(draw, ranking);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override { window.reset(); }

    std::unique_ptr<frmPrizes> window;
};

TEST_F(PrizesWindow, HasAFixedSizeAndOnlyACloseButtonAtEveryScale)
{
    ASSERT_NO_FATAL_FAILURE(Show(PrizeRanking(kDefaultGame)));
    EXPECT_EQ(window->windowTitle(), "Prizes");
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    const QSize size = window->size();
    window->resize(size * 2);
    EXPECT_EQ(window->size(), size);
    window->resize(size / 2);
    EXPECT_EQ(window->size(), size);
    // The button stands inside the window, below the text.
    const QRect client = window->rect();
    const QRect text = window->findChild<QWidget*>("txtPrizes")->geometry();
    const QRect close = window->findChild<QWidget*>("cmdClose")->geometry();
    EXPECT_TRUE(client.contains(text));
    EXPECT_TRUE(client.contains(close));
    EXPECT_GT(close.top(), text.bottom());
}

// Every way the hundred sets can crowd the text: all in one tier, or spread
// evenly over all seven so that each tier's line wraps as late as it can.
std::vector<std::pair<std::string, PrizeRanking>> CrowdedRankings()
{
    std::vector<std::pair<std::string, PrizeRanking>> rankings;
    const std::size_t tierCount = TiersOf(kDefaultGame).size();
    for (std::size_t tier = 0; tier < tierCount; ++tier) {
        PrizeRanking ranking(kDefaultGame);
        for (std::size_t s = 0; s < kSetCount; ++s)
            ranking.sets[tier].push_back(s);
        rankings.emplace_back("all in tier " + std::to_string(tier), ranking);
    }
    for (std::size_t each = 1; each * tierCount <= kSetCount; ++each) {
        PrizeRanking ranking(kDefaultGame);
        // The highest lines, whose numbers are the longest.
        std::size_t s = kSetCount - each * tierCount;
        for (std::vector<std::size_t>& tier : ranking.sets) {
            for (std::size_t i = 0; i < each; ++i)
                tier.push_back(s++);
        }
        rankings.emplace_back(std::to_string(each) + " in each tier", ranking);
    }
    return rankings;
}

TEST_F(PrizesWindow, ShowsTheWholeTextWithoutScrollingAtEveryScale)
{
    for (const auto& [name, ranking] : CrowdedRankings()) {
        ASSERT_NO_FATAL_FAILURE(Show(ranking));
        auto* box = window->findChild<QPlainTextEdit*>("txtPrizes");
        EXPECT_EQ(box->toPlainText(), PrizesText({{41, 42, 43, 44, 46, 47}, 48}, ranking)) << name;
        EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << name;
        EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0) << name;
        EXPECT_EQ(box->blockCount(), 9) << name;
    }
}

}  // namespace
}  // namespace lotto
