// SPDX-License-Identifier: MIT
#include "ChosenGame.h"
#include "GameNames.h"
#include "Languages.h"
#include "ModalWindows.h"
#include "NamedCases.h"
#include "PrizeTiers.h"
#include "ProgramTranslations.h"
#include "TabContainer.h"
#include "TextRoom.h"
#include "Twips.h"
#include "WindowDoubles.h"
#include "frmPrizes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace lotto {
namespace {

using test::WhileModal;
using test::WindowWithDoubles;

// Typed in this order into the boxes; the second as 07.
const QStringList kDrawTexts{"23", "07", "45", "12", "40", "31", "3"};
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
    table[60] = {45, 40, 31, 3, 1, 2};
    return table;
}

test::RandomScript ScriptFor(const SetTable& table)
{
    std::vector<Number> numbers;
    for (const Set& set : table)
        numbers.insert(numbers.end(), set.begin(), set.end());
    return test::RandomScript::OfNumbers(numbers);
}

const QString kKnownText = QStringLiteral("Game: Canada: Lotto 6/49\n"
                                          "Draw: 23 7 45 12 40 31 + bonus 3\n"
                                          "6 numbers: 1 set, line 1\n"
                                          "5 numbers + bonus: 1 set, line 100\n"
                                          "5 numbers: none\n"
                                          "4 numbers: 2 sets, lines 3, 88\n"
                                          "3 numbers: 2 sets, lines 50, 61\n"
                                          "2 numbers + bonus: 3 sets, lines 10, 11, 12\n"
                                          "2 numbers: none\n"
                                          "Winning sets: 9 of 100");

// The same sets where the bonus counts beside four and three, and two wins nothing.
const QString kKnownHongKongText = QStringLiteral("Game: Hong Kong: Mark Six\n"
                                                  "Draw: 23 7 45 12 40 31 + bonus 3\n"
                                                  "6 numbers: 1 set, line 1\n"
                                                  "5 numbers + bonus: 1 set, line 100\n"
                                                  "5 numbers: none\n"
                                                  "4 numbers + bonus: 1 set, line 88\n"
                                                  "4 numbers: 1 set, line 3\n"
                                                  "3 numbers + bonus: 1 set, line 61\n"
                                                  "3 numbers: 1 set, line 50\n"
                                                  "Winning sets: 6 of 100");

const QString kTypeADraw = QStringLiteral(
    "Type six different numbers from 1 to 49 and a bonus number that is not one of them");

// Whether the window became the active one; a modal window owned by the
// active one counts as active before the activation reaches it.
bool ActiveNow(QWidget& window)
{
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

// The main window, shown and active, whose "Generate!" lists the known table.
class PrizesCommand : public testing::Test {
protected:
    PrizesCommand() : ui(ScriptFor(KnownTable())) {}

    void SetUp() override { ASSERT_TRUE(ui.ShowActive()); }
    void TearDown() override
    {
        ui.window.reset();
        QApplication::clipboard()->clear();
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
            test::Name(ui.window->focusWidget()),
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
    static std::string Name(const QWidget* widget) { return test::Name(widget).toStdString(); }

    WindowWithDoubles ui;
};

TEST_F(PrizesCommand, ListsEveryTierByTheLinesOfTheList)
{
    ui.Generate();
    ui.SelectLine(5);
    ui.TypeDraw(kDrawTexts);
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
    ui.TypeDraw(kDrawTexts);
    ASSERT_EQ(PressCtrlK(), kKnownText.toStdString());
    // Another draw over the same list, then another list.
    ui.TypeIntoWinningBox(6, "8");
    const std::optional<DrawnNumbers> draw = ReadDraw(ui.window->Winning().Texts());
    ASSERT_TRUE(draw);
    EXPECT_EQ(PressCtrlK(),
              PrizesText(*draw, RankSets(KnownTable(), *draw, Game::Canada)).toStdString());
    QTest::keyClick(ui.window.get(), Qt::Key_N, Qt::ControlModifier);
    ui.Generate();
    EXPECT_EQ(PressCtrlK(),
              PrizesText(*draw, RankSets(ui.window->Generator().Sets(), *draw, Game::Canada))
                  .toStdString());
    EXPECT_NE(KnownTable(), ui.window->Generator().Sets());
}

// Boxes that make no draw: the seven typed in turn, then one box typed into
// again, the focus staying there so its rules have not run.
struct RefusedCase {
    const char* name;
    QStringList texts;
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

class RefusedDraw : public PrizesCommand, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDraw, ShowsWhatToTypeAndNoWindow)
{
    const RefusedCase& c = GetParam();
    ui.Generate();
    ui.TypeDraw(c.texts);
    if (c.againText)
        ui.TypeIntoWinningBox(c.againBox, c.againText);
    const std::vector<std::string> before = MainWindowState();

    EXPECT_EQ(PressCtrlK(), std::nullopt);
    ASSERT_EQ(ui.messages.shown.size(), 1u);
    EXPECT_EQ(ui.messages.shown[0].prompt.toStdString(), kTypeADraw.toStdString());
    // The application's title.
    EXPECT_TRUE(ui.messages.shown[0].title.isEmpty());
    EXPECT_EQ(MainWindowState(), before);
}

INSTANTIATE_TEST_SUITE_P(PrizesCommand, RefusedDraw, testing::ValuesIn(kRefused), test::CaseName);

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

class PrizesInState : public PrizesCommand, public testing::WithParamInterface<StateCase> {};

TEST_P(PrizesInState, IsEnabledExactlyWhenSearchIs)
{
    const StateCase& c = GetParam();
    ui.TypeDraw(kDrawTexts);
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

INSTANTIATE_TEST_SUITE_P(PrizesCommand, PrizesInState, testing::ValuesIn(kStates), test::CaseName);

// What the user does in the open window, and whether the window then closes.
enum class Focus { Close, Text, GameList };

struct InWindowCase {
    const char* name;
    Focus focus;  // where the focus is moved first
    std::vector<QKeyCombination> keys;
    bool clickClose;
    bool closes;
    Game shows = Game::Canada;  // the game chosen once the keys are pressed
    bool copies = false;        // the whole text lands on the clipboard
};

constexpr auto kClose = Focus::Close;
constexpr auto kText = Focus::Text;
constexpr auto kList = Focus::GameList;
constexpr QKeyCombination kDown(Qt::Key_Down);

// clang-format off
const InWindowCase kInWindow[] = {
    {"escape", kClose, {QKeyCombination(Qt::Key_Escape)}, false, true},
    {"return", kClose, {QKeyCombination(Qt::Key_Return)}, false, true},
    {"keypad_enter", kClose, {Qt::KeypadModifier | Qt::Key_Enter}, false, true},
    {"space_on_close", kClose, {QKeyCombination(Qt::Key_Space)}, false, true},
    {"click_on_close", kClose, {}, true, true},
    {"escape_in_the_text", kText, {QKeyCombination(Qt::Key_Escape)}, false, true},
    {"return_in_the_text", kText, {QKeyCombination(Qt::Key_Return)}, false, true},
    {"select_all_and_copy_in_the_text", kText, {Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_C}, false, false, Game::Canada, true},
    {"typing_in_the_text", kText, {QKeyCombination(Qt::Key_X), QKeyCombination(Qt::Key_Delete)}, false, false},
    {"escape_in_the_game_list", kList, {QKeyCombination(Qt::Key_Escape)}, false, true},
    {"return_in_the_game_list", kList, {QKeyCombination(Qt::Key_Return)}, false, true},
    {"down_in_the_game_list", kList, {kDown}, false, false, Game::CzechRepublic},
    {"down_three_times_in_the_game_list", kList, {kDown, kDown, kDown}, false, false, Game::HongKong},
    {"end_in_the_game_list", kList, {QKeyCombination(Qt::Key_End)}, false, false, Game::UnitedKingdomUntil2015},
    {"up_at_the_top_of_the_game_list", kList, {QKeyCombination(Qt::Key_Up)}, false, false},
    {"down_then_return_in_the_game_list", kList, {kDown, QKeyCombination(Qt::Key_Return)}, false, true, Game::CzechRepublic},
    {"down_then_escape_in_the_game_list", kList, {kDown, QKeyCombination(Qt::Key_Escape)}, false, true, Game::CzechRepublic},
};
// clang-format on

class InPrizesWindow : public PrizesCommand, public testing::WithParamInterface<InWindowCase> {};

TEST_P(InPrizesWindow, ClosesByCloseEnterOrEscapeOnly)
{
    const InWindowCase& c = GetParam();
    ui.Generate();
    ui.TypeDraw(kDrawTexts);
    const std::vector<std::string> before = MainWindowState();

    bool open = true;
    std::string text, focus, focusAfter;
    const bool shown = WhileModal(
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier); },
        [&](QWidget& window) {
            ASSERT_TRUE(ActiveNow(window));
            auto* box = window.findChild<QPlainTextEdit*>("txtPrizes");
            if (c.focus == Focus::Text)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            else if (c.focus == Focus::GameList)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            focus = Name(QApplication::focusWidget());
            for (QKeyCombination key : c.keys)
                QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
            if (c.clickClose)
                QTest::mouseClick(window.findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
            open = window.isVisible();
            focusAfter = Name(QApplication::focusWidget());
            text = box->toPlainText().toStdString();
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(focus, c.focus == Focus::Text       ? "txtPrizes"
                     : c.focus == Focus::GameList ? "cboGame"
                                                  : "cmdClose");
    EXPECT_EQ(open, !c.closes);
    if (open) {
        EXPECT_EQ(focusAfter, focus) << "the focus moved";
    }
    const DrawnNumbers draw{{23, 7, 45, 12, 40, 31}, 3};
    const QString shows = c.shows == Game::Canada ? kKnownText
                          : c.shows == Game::HongKong
                              ? kKnownHongKongText
                              : PrizesText(draw, RankSets(KnownTable(), draw, c.shows));
    EXPECT_EQ(text, shows.toStdString());
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              c.copies ? kKnownText.toStdString() : "");
    EXPECT_EQ(ReadChosenGame(ui.settings), c.shows) << "the choice was not kept";
    EXPECT_EQ(MainWindowState(), before);
}

INSTANTIATE_TEST_SUITE_P(PrizesCommand, InPrizesWindow, testing::ValuesIn(kInWindow),
                         test::CaseName);

// Ctrl+K with the game list moved to a game, `steps` items down from the first.
TEST_F(PrizesCommand, OpensWithTheGameLastChosen)
{
    ui.Generate();
    ui.TypeDraw(kDrawTexts);
    auto openChoosing = [&](int steps) {
        std::string opened, chosen;
        WhileModal(
            [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier); },
            [&](QWidget& window) {
                opened =
                    window.findChild<QPlainTextEdit*>("txtPrizes")->toPlainText().toStdString();
                auto* list = window.findChild<QComboBox*>("cboGame");
                list->setFocus(Qt::MouseFocusReason);
                QTest::keyClick(list, Qt::Key_Home);
                for (int i = 0; i < steps; ++i)
                    QTest::keyClick(list, Qt::Key_Down);
                chosen =
                    window.findChild<QPlainTextEdit*>("txtPrizes")->toPlainText().toStdString();
            });
        QApplication::setActiveWindow(ui.window.get());
        return std::pair(opened, chosen);
    };
    EXPECT_EQ(openChoosing(3),
              std::pair(kKnownText.toStdString(), kKnownHongKongText.toStdString()));
    EXPECT_EQ(openChoosing(0),
              std::pair(kKnownHongKongText.toStdString(), kKnownText.toStdString()));
    EXPECT_EQ(openChoosing(3).first, kKnownText.toStdString());
    EXPECT_EQ(PressCtrlK(), kKnownHongKongText.toStdString());
}

// The draw the window alone is shown for.
constexpr DrawnNumbers kAloneDraw{{41, 42, 43, 44, 46, 47}, 48};

// The window alone, for a draw and sets made up by the test, with settings
// in a file of its own.
class PrizesWindow : public testing::Test {
protected:
    void Show(const SetTable& sets = {}, const DrawnNumbers& draw = kAloneDraw)
    {
        window.reset();
        settings.emplace(SettingsFile(), QSettings::IniFormat);
        window = std::make_unique<frmPrizes>(draw, sets, &*settings);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // As when the program ends: the window closes and the settings are let go.
    void End()
    {
        window.reset();
        settings.reset();
    }
    void TearDown() override { End(); }

    QString SettingsFile() const { return folder.filePath(QStringLiteral("settings.ini")); }
    QComboBox* List() const { return window->findChild<QComboBox*>("cboGame"); }
    QString Text() const { return window->findChild<QPlainTextEdit*>("txtPrizes")->toPlainText(); }
    QString FirstLine() const { return Text().section(QLatin1Char('\n'), 0, 0); }
    // Moves the list to a game as a user does, by its keys.
    void Choose(Game game) const
    {
        List()->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(List(), Qt::Key_Home);
        for (Game g : kGames) {
            if (g == game)
                break;
            QTest::keyClick(List(), Qt::Key_Down);
        }
    }

    QTemporaryDir folder;
    std::optional<QSettings> settings;
    std::unique_ptr<frmPrizes> window;
};

TEST_F(PrizesWindow, HasAFixedSizeAndOnlyACloseButtonAtEveryScale)
{
    ASSERT_NO_FATAL_FAILURE(Show());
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
    // The game list above the text, the button below it, all inside the window.
    const QRect client = window->rect();
    const QRect label = window->findChild<QWidget*>("lblGame")->geometry();
    const QRect list = List()->geometry();
    const QRect text = window->findChild<QWidget*>("txtPrizes")->geometry();
    const QRect close = window->findChild<QWidget*>("cmdClose")->geometry();
    for (const QRect& control : {label, list, text, close})
        EXPECT_TRUE(client.contains(control));
    EXPECT_LT(label.right(), list.left());
    EXPECT_LT(list.bottom(), text.top());
    EXPECT_GT(close.top(), text.bottom());
    EXPECT_GE(list.height(), List()->sizeHint().height());
    // Every game keeps the one size.
    for (Game game : kGames) {
        Choose(game);
        EXPECT_EQ(window->size(), size) << GameKey(game);
    }
}

TEST_F(PrizesWindow, ShowsEveryGameCaptionAndTheLabelWholeAtEveryScale)
{
    ASSERT_NO_FATAL_FAILURE(Show());
    auto* label = window->findChild<QLabel*>("lblGame");
    EXPECT_EQ(label->text(), "Game:");
    const QRect labelRoom = test::TextRoom(*label, test::Shape::Label, 0);
    EXPECT_TRUE(labelRoom.contains(
        QFontMetrics(label->font()).boundingRect(labelRoom, test::TextFlags(*label), "Game:")));

    QComboBox* list = List();
    QStringList captions;
    for (int i = 0; i < list->count(); ++i)
        captions << list->itemText(i);
    EXPECT_EQ(captions,
              (QStringList{"Canada: Lotto 6/49", "Czech Republic: Sportka",
                           "Germany: Lotto 6 aus 49 (until May 2013)", "Hong Kong: Mark Six",
                           "Singapore: TOTO", "Spain: La Primitiva and Bonoloto",
                           "United Kingdom: Lotto (until October 2015)"}));
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, list);
    const QFontMetrics metrics(list->font());
    for (const QString& caption : captions)
        EXPECT_LE(metrics.horizontalAdvance(caption), room.width())
            << caption.toStdString() << " in " << room.width();
}

// A set that reaches a tier against the test's draw: the tier's count of
// drawn numbers, the bonus if the tier needs it, and numbers never drawn.
Set SetIn(const PrizeTier& tier)
{
    Set set{};
    std::size_t n = 0;
    for (int k = 0; k < tier.numbers; ++k)
        set[n++] = kAloneDraw.numbers[static_cast<std::size_t>(k)];
    if (tier.bonus)
        set[n++] = kAloneDraw.bonus;
    for (Number never = 1; n < set.size(); ++never)
        set[n++] = never;
    return set;
}

// Every way the hundred sets can crowd the text of a game: all in one tier,
// or spread evenly over its tiers so that each tier's line wraps as late as
// it can.
struct Crowding {
    std::string name;
    SetTable table;
    std::size_t winning;
};

std::vector<Crowding> CrowdedTables(Game game)
{
    const std::span<const PrizeTier> tiers = TiersOf(game);
    std::vector<Crowding> tables;
    for (const PrizeTier& tier : tiers) {
        SetTable table;
        table.fill(SetIn(tier));
        tables.push_back({"all in " + TierName(tier).toStdString(), table, kSetCount});
    }
    for (std::size_t each = 1; each * tiers.size() <= kSetCount; ++each) {
        SetTable table;
        table.fill(SetIn({}));
        // The highest lines, whose numbers are the longest.
        std::size_t s = kSetCount - each * tiers.size();
        for (const PrizeTier& tier : tiers) {
            for (std::size_t i = 0; i < each; ++i)
                table[s++] = SetIn(tier);
        }
        tables.push_back({std::to_string(each) + " in each tier", table, each * tiers.size()});
    }
    return tables;
}

// The window in each language the program speaks, from before it is made.
class PrizesWindowInEachLanguage : public PrizesWindow,
                                   public testing::WithParamInterface<test::LanguageCase> {
protected:
    void SetUp() override { translations.emplace(GetParam().language); }
    void TearDown() override
    {
        PrizesWindow::TearDown();
        translations.reset();
    }
    std::optional<ProgramTranslations> translations;
};

TEST_P(PrizesWindowInEachLanguage, ShowsTheWholeTextWithoutScrollingAtEveryScale)
{
    for (Game game : kGames) {
        const std::size_t lines = 2 + TiersOf(game).size() + 1;
        for (const auto& [crowding, table, winning] : CrowdedTables(game)) {
            const std::string name = std::string(GameKey(game)) + ", " + crowding;
            ASSERT_NO_FATAL_FAILURE(Show(table));
            Choose(game);
            const PrizeRanking ranking = RankSets(table, kAloneDraw, game);
            // Each set where the table meant it to be.
            ASSERT_EQ(ranking.Winning(), winning) << name;
            auto* box = window->findChild<QPlainTextEdit*>("txtPrizes");
            // The box hands a no-break space (French puts one before a
            // colon) back as a plain one.
            EXPECT_EQ(box->toPlainText(),
                      PrizesText(kAloneDraw, ranking).replace(QChar::Nbsp, QLatin1Char(' ')))
                << name;
            EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << name;
            EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0) << name;
            EXPECT_EQ(box->blockCount(), static_cast<int>(lines)) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PrizesWindowInEachLanguage, testing::ValuesIn(test::kLanguages),
                         test::CaseName);

TEST_F(PrizesWindow, KeepsTheGameChosenForTheNextRun)
{
    ASSERT_NO_FATAL_FAILURE(Show());
    EXPECT_EQ(FirstLine(), "Game: Canada: Lotto 6/49");
    Choose(Game::Singapore);
    EXPECT_EQ(FirstLine(), "Game: Singapore: TOTO");
    End();

    ASSERT_NO_FATAL_FAILURE(Show());
    EXPECT_EQ(List()->currentText(), "Singapore: TOTO");
    EXPECT_EQ(FirstLine(), "Game: Singapore: TOTO");
    Choose(Game::CzechRepublic);
    End();

    ASSERT_NO_FATAL_FAILURE(Show());
    EXPECT_EQ(FirstLine(), "Game: Czech Republic: Sportka");
}

TEST_F(PrizesWindow, KeepsTheOtherSettingsBesideTheGame)
{
    {
        QSettings other(SettingsFile(), QSettings::IniFormat);
        other.setValue("window/other", 42);
        other.setValue("game", "spain-la-primitiva-bonoloto");
    }
    ASSERT_NO_FATAL_FAILURE(Show());
    EXPECT_EQ(FirstLine(), "Game: Spain: La Primitiva and Bonoloto");
    Choose(Game::HongKong);
    End();
    QSettings after(SettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(after.value("window/other").toInt(), 42);
    EXPECT_EQ(after.value("game").toString(), "hong-kong-mark-six");
}

// What the settings file holds before the window opens.
struct StoredCase {
    const char* name;
    QByteArray file;  // the settings file's bytes
};

const StoredCase kNoGameStored[] = {
    {"no_file", {}},
    {"an_empty_file", ""},
    {"no_game", "[window]\ngame=hong-kong-mark-six\n"},
    {"an_empty_game", "[General]\ngame=\n"},
    {"a_game_this_program_does_not_know", "[General]\ngame=poland-lotto\n"},
    {"a_caption_in_place_of_a_key", "[General]\ngame=Hong Kong: Mark Six\n"},
    {"a_key_in_capitals", "[General]\ngame=HONG-KONG-MARK-SIX\n"},
    {"a_number", "[General]\ngame=3\n"},
    {"a_list", "[General]\ngame=hong-kong-mark-six, singapore-toto\n"},
    {"bytes_that_are_no_settings", QByteArray("\xff\xfe\x00\x01[[[=\n", 9)},
};

class NoGameStored : public PrizesWindow, public testing::WithParamInterface<StoredCase> {};

TEST_P(NoGameStored, OpensWithTheFirstGameAndNoMessage)
{
    const StoredCase& c = GetParam();
    if (!c.file.isNull()) {
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(c.file), c.file.size());
    }
    ASSERT_NO_FATAL_FAILURE(Show());
    EXPECT_EQ(List()->currentIndex(), 0);
    EXPECT_EQ(FirstLine(), "Game: Canada: Lotto 6/49");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().count(), 1);
}

INSTANTIATE_TEST_SUITE_P(PrizesWindow, NoGameStored, testing::ValuesIn(kNoGameStored),
                         test::CaseName);

// Settings that can be neither read nor written: a folder stands where the file would.
TEST_F(PrizesWindow, WorksWithSettingsThatCannotBeReadOrWritten)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("settings.ini")));
    ASSERT_NO_FATAL_FAILURE(Show());
    EXPECT_EQ(FirstLine(), "Game: Canada: Lotto 6/49");
    Choose(Game::GermanyUntil2013);
    EXPECT_EQ(FirstLine(), "Game: Germany: Lotto 6 aus 49 (until May 2013)");
    EXPECT_EQ(QApplication::topLevelWidgets().count(), 1);
    End();
    EXPECT_TRUE(QFileInfo(SettingsFile()).isDir());
    EXPECT_TRUE(QDir(SettingsFile()).isEmpty());
}

}  // namespace
}  // namespace lotto
