// SPDX-License-Identifier: MIT
// Seeded runs of random user actions on the offscreen main window. After
// every action the window must agree with a small model of what that action
// may change. Input goes to the window as the window system delivers it.
// The steps and how each is driven are in RandomUseSteps, what lasts from
// step to step in RandomUseModel; here are the runs and the promises.
#include "ChosenGame.h"
#include "EntryRuleCases.h"
#include "GameNames.h"
#include "MatchPage.h"
#include "MatchSearch.h"
#include "NamedCases.h"
#include "PrizeTiers.h"
#include "RandomUseModel.h"
#include "RandomUseSteps.h"
#include "SetLine.h"
#include "TicketCheck.h"
#include "WindowDoubles.h"
#include "frmPrizes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

namespace lotto::random_use {
namespace {

using test::WindowWithDoubles;

constexpr int kSeeds = 50;
constexpr std::size_t kStepsPerRun = 400;

// One step as the promises read it: what was seen around it, which commands
// it ran, and what the checks so far found.
struct StepView {
    struct Seen {
        const Step& step;
        const StepEvents& events;
        const random_use::Seen& before;
        const random_use::Seen& after;
    } seen;
    bool generateRan = false;
    bool newRan = false;
    bool searchRan = false;
    bool prizesRan = false;
    // The count of messages shown once the step's refusals are counted.
    std::size_t expectedMessages = 0;
    // An Open took the file's sets.
    bool opened = false;
};

// The window with scripted services, and the model a run keeps beside it.
class WindowUse : public testing::Test {
protected:
    // The window, with the generator drawing the seed's fractions.
    void Start(unsigned seed)
    {
        ASSERT_TRUE(folder_.isValid());
        ui.emplace(test::RandomScript(FractionsFor(seed)));
        ui->window->show();
        QApplication::setActiveWindow(ui->window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(ui->window.get()));
        ASSERT_TRUE(files_.Plant());
        driver_.emplace(*ui, folder_.path());
        // Which commands ran in a step; the model then says what they must have done.
        generateClicks.emplace(ui->cmdGen(), &QPushButton::clicked);
        searchClicks.emplace(ui->cmdSearch(), &QPushButton::clicked);
        newChoices.emplace(ui->Action("mnuNew"), &QAction::triggered);
        prizesChoices.emplace(ui->Action("mnuPrizes"), &QAction::triggered);
        ticketsDraw_ = QStringList(kWinningBoxCount, QString());
    }

    void TearDown() override
    {
        generateClicks.reset();
        searchClicks.reset();
        newChoices.reset();
        prizesChoices.reset();
        driver_.reset();
        ui.reset();
        QApplication::clipboard()->clear();
    }

    // Runs the steps, checking the promises after each; a broken one fails
    // the test with the steps that led to it.
    void Run(const std::vector<Step>& steps, const std::string& replay);
    // The first broken promise after the step, or nothing.
    std::optional<std::string> Broken(const Step& step, const StepEvents& events,
                                      const Seen& before, const Seen& after);
    // The promises, one group each.
    std::optional<std::string> BrokenCommandState(StepView& v);
    std::optional<std::string> BrokenWinningBoxes(StepView& v);
    std::optional<std::string> BrokenList(StepView& v);
    // Checks an Open step against what the file named holds; counts the
    // message it expects, and tells whether the file's sets were taken.
    std::optional<std::string> BrokenOpen(StepView& v);
    std::optional<std::string> BrokenSetBoxes(StepView& v);
    std::optional<std::string> BrokenSearch(StepView& v);
    std::optional<std::string> BrokenPrizes(StepView& v);
    std::optional<std::string> BrokenTicketsStep(StepView& v);
    std::optional<std::string> BrokenSave(StepView& v);
    std::optional<std::string> BrokenUnasked(StepView& v);
    // Checks a Check Tickets step; counts the message it expects.
    std::optional<std::string> BrokenTickets(const StepEvents::Tickets& tickets, const Seen& before,
                                             const Seen& after, std::size_t& expectedMessages);
    // Counts the one message a refusal shows and checks it is that refusal's.
    std::optional<std::string> BrokenMessage(Refusal refusal, const char* what, const Seen& after,
                                             std::size_t& expectedMessages);

    QTemporaryDir folder_;
    std::optional<WindowWithDoubles> ui;
    std::optional<StepDriver> driver_;
    std::optional<QSignalSpy> generateClicks;
    std::optional<QSignalSpy> searchClicks;
    std::optional<QSignalSpy> newChoices;
    std::optional<QSignalSpy> prizesChoices;
    FolderModel files_{folder_.path()};
    MessageModel messages_;
    QStringList lastShownNumbers{QStringList(6, QString())};
    // What the draw boxes of Check Tickets hold: the last draw its window took.
    QStringList ticketsDraw_;
    // The game last chosen in the Prizes window, which it opens with next.
    Game keptGame_ = kDefaultGame;
    // What a run went through, for its summary line.
    std::map<std::string, int> counts_;
};

std::optional<std::string> WindowUse::BrokenMessage(Refusal refusal, const char* what,
                                                    const Seen& after,
                                                    std::size_t& expectedMessages)
{
    ++expectedMessages;
    if (after.messages != expectedMessages)
        return std::string(what) + " did not show its one message";
    return messages_.Broken(refusal, ui->messages.shown.back());
}

// Check Tickets shows its one window, not modal, whose draw boxes take the
// winning boxes when they make a draw; Check gives what the engine gives for
// the lines typed against those boxes, or the message of Check Prizes;
// Escape hides the window, and the main window stays as it was.
std::optional<std::string> WindowUse::BrokenTickets(const StepEvents::Tickets& tickets,
                                                    const Seen& before, const Seen& after,
                                                    std::size_t& expectedMessages)
{
    if (!tickets.shownNotModal)
        return "Check Tickets did not show its window, or showed it modal";
    const WinningTexts matchTexts = before.model.Texts();
    if (ReadDraw(matchTexts)) {
        ticketsDraw_.clear();
        for (const std::string& text : matchTexts)
            ticketsDraw_ << QString::fromStdString(text);
    }
    if (tickets.game != GameCaption(keptGame_))
        return "Check Tickets does not show the game last chosen";
    if (tickets.draw != ticketsDraw_)
        return "the draw boxes of Check Tickets do not hold the last draw of Match numbers";
    WinningTexts drawTexts;
    for (std::size_t k = 0; k < kWinningBoxCount; ++k)
        drawTexts[k] = tickets.draw[static_cast<qsizetype>(k)].toStdString();
    const std::optional<DrawnNumbers> draw = ReadDraw(drawTexts);
    ++counts_[draw ? "tickets checked" : "ticket checks refused"];
    if (draw) {
        const TicketLines lines = ParseTicketLines(tickets.text.toStdString());
        const std::vector<TicketRow> rows = CheckTickets(lines.tickets, *draw, keptGame_);
        if (tickets.winning !=
            QStringLiteral("Winning tickets: %1 of %2").arg(WinningRows(rows)).arg(rows.size()))
            return "Check Tickets does not count the winning lines the engine finds";
        const qsizetype refused =
            tickets.refused.isEmpty() ? 0 : tickets.refused.split(QLatin1Char('\n')).size();
        if (refused != static_cast<qsizetype>(lines.refused.size()))
            return "Check Tickets does not list every refused line once";
    } else {
        if (auto broken = BrokenMessage(Refusal::Prizes, "a ticket check without a draw", after,
                                        expectedMessages))
            return broken;
        if (!tickets.winning.isEmpty() || !tickets.refused.isEmpty())
            return "a ticket check without a draw showed a result";
    }
    if (!tickets.hiddenByEscape)
        return "Escape did not close Check Tickets";
    if (after.lines != before.lines || after.selectedRow != before.selectedRow ||
        after.commands != before.commands || after.report != before.report ||
        after.summary != before.summary || after.boxTexts != before.boxTexts ||
        after.boxLocks != before.boxLocks || after.numbers != before.numbers ||
        after.page != before.page)
        return "Check Tickets changed the main window";
    return std::nullopt;
}

std::optional<std::string> WindowUse::Broken(const Step& step, const StepEvents& events,
                                             const Seen& before, const Seen& after)
{
    if (events.whileAbout)
        return events.whileAbout;
    StepView v{.seen = {step, events, before, after},
               .generateRan = !generateClicks->isEmpty(),
               .newRan = !newChoices->isEmpty(),
               .searchRan = !searchClicks->isEmpty(),
               .prizesRan = !prizesChoices->isEmpty(),
               .expectedMessages = before.messages};
    // In this order, so a broken promise is named by the first check it breaks.
    for (const auto check :
         {&WindowUse::BrokenCommandState, &WindowUse::BrokenWinningBoxes, &WindowUse::BrokenList,
          &WindowUse::BrokenOpen, &WindowUse::BrokenSetBoxes, &WindowUse::BrokenSearch,
          &WindowUse::BrokenPrizes, &WindowUse::BrokenTicketsStep, &WindowUse::BrokenSave,
          &WindowUse::BrokenUnasked}) {
        if (auto broken = (this->*check)(v))
            return broken;
    }
    return std::nullopt;
}

// The command state is one of the rows, and the list agrees with it.
std::optional<std::string> WindowUse::BrokenCommandState(StepView& v)
{
    const auto& [step, events, before, after] = v.seen;
    if (after.commands != kEmptyListState && after.commands != kGeneratedState)
        return "the command state is none of the rows";
    const bool generated = after.commands == kGeneratedState;
    if (after.lines.size() != (generated ? 100 : 0))
        return "the list holds " + std::to_string(after.lines.size()) +
               " lines in that command state";
    return std::nullopt;
}

// The winning boxes show the model, and the model keeps its promises.
std::optional<std::string> WindowUse::BrokenWinningBoxes(StepView& v)
{
    const auto& [step, events, before, after] = v.seen;
    if (after.boxTexts != after.model.Texts() ||
        after.boxLocks !=
            test::LockPattern([&v](std::size_t k) { return v.seen.after.model.Locked(k); }))
        return "the winning boxes do not show the window's model";
    for (std::size_t k = 0; k < kWinningBoxCount; ++k) {
        if (after.model.Locked(k) && !after.boxTexts[k].empty())
            return "a locked winning box holds a text";
        if (after.model.Locked(k) && !before.model.Locked(k))
            return "a winning box was locked again";
        if (ui->Box("txtWinNums", k)->text().size() > kWinningBoxMaxLength)
            return "a winning box holds more than two characters";
    }
    std::optional<std::size_t> left;
    for (std::size_t k = 0; k < kWinningBoxCount; ++k) {
        if (before.focus == ui->Box("txtWinNums", k) && after.focus != before.focus)
            left = k;
    }
    if (left) {
        ++counts_["boxes left"];
        // Leaving a box runs its rules on what it held, and nothing else.
        WinningBoxes expected = before.model;
        expected.EntryRules(*left);
        if (after.model.Texts() != expected.Texts() ||
            test::LockPattern([&v](std::size_t k) { return v.seen.after.model.Locked(k); }) !=
                test::LockPattern([&](std::size_t k) { return expected.Locked(k); }))
            return "leaving winning box " + std::to_string(*left) + " did not run its rules alone";
    } else {
        for (std::size_t k = 0; k < kWinningBoxCount; ++k) {
            const bool typedInto =
                before.focus == ui->Box("txtWinNums", k) && after.focus == before.focus;
            if (!typedInto && after.boxTexts[k] != before.boxTexts[k])
                return "winning box " + std::to_string(k) + " changed without the focus in it";
        }
        if (after.boxLocks != before.boxLocks)
            return "a lock changed while no winning box was left";
    }
    return std::nullopt;
}

// One command a step; "Generate!" lists a run, New empties the list, and nothing else but Open
// changes it.
std::optional<std::string> WindowUse::BrokenList(StepView& v)
{
    const auto& [step, events, before, after] = v.seen;
    const SetTable& table = ui->window->Generator().Sets();
    if (v.generateRan + v.newRan + v.searchRan + v.prizesRan > 1)
        return "one step ran two commands";
    counts_["generate"] += v.generateRan;
    counts_["new"] += v.newRan;
    if (v.generateRan) {
        if (before.commands != kEmptyListState)
            return "\"Generate!\" ran while disabled";
        if (after.commands != kGeneratedState)
            return "\"Generate!\" left the command state not Generated";
        for (std::size_t s = 0; s < kSetCount; ++s) {
            if (after.lines[static_cast<int>(s)].toStdString() != SetLine(table[s]))
                return "list line " + std::to_string(s) + " is not the line of set " +
                       std::to_string(s);
        }
    } else if (after.lines != before.lines && !v.newRan && step.act != Act::Open) {
        return "the list changed without \"Generate!\", New or Open";
    }
    if (v.newRan &&
        (after.lines.size() != 0 || !after.report.isEmpty() || after.commands != kEmptyListState))
        return "New left lines, a report or a command state behind";
    return std::nullopt;
}

// The six boxes show the selected set, or the last one shown.
std::optional<std::string> WindowUse::BrokenSetBoxes(StepView& v)
{
    const auto& [step, events, before, after] = v.seen;
    const SetTable& table = ui->window->Generator().Sets();
    if (v.newRan || v.opened)
        lastShownNumbers = QStringList(6, QString());
    if (after.selectedRow >= 0) {
        lastShownNumbers.clear();
        for (Number n : table[static_cast<std::size_t>(after.selectedRow)])
            lastShownNumbers << QString::number(n);
    }
    if (after.numbers != lastShownNumbers)
        return "the six boxes do not show the set of the selected line";
    return std::nullopt;
}

// A search shows what SearchSets gives for the boxes as they now are, or
// the message with report and summary untouched.
std::optional<std::string> WindowUse::BrokenSearch(StepView& v)
{
    const auto& [step, events, before, after] = v.seen;
    const SetTable& table = ui->window->Generator().Sets();
    if (v.searchRan) {
        if (before.commands != kGeneratedState)
            return "a search ran while \"Search\" was disabled";
        std::optional<SearchResult> result;
        if (!after.boxTexts[0].empty())
            result = SearchSets(after.model.Texts(), table);
        ++counts_[result ? "searches shown" : "searches refused"];
        if (result) {
            if (after.report != SearchReportText(*result) ||
                after.summary != SearchSummaryText(*result))
                return "the report or summary is not what SearchSets gives";
        } else {
            if (auto broken =
                    BrokenMessage(Refusal::Search, "a refused search", after, v.expectedMessages))
                return broken;
            if (after.report != before.report || after.summary != before.summary)
                return "a refused search changed the report or summary";
        }
    }
    return std::nullopt;
}

// Check Prizes shows what the ranking gives for the boxes as they stand, or
// its one message, and changes nothing in the main window.
std::optional<std::string> WindowUse::BrokenPrizes(StepView& v)
{
    const auto& [step, events, before, after] = v.seen;
    const SetTable& table = ui->window->Generator().Sets();
    const bool asksForPrizes = step.act == Act::Prizes ||
                               (step.act == Act::Key && kKeys[step.arg] == (Qt::CTRL | Qt::Key_K));
    if (asksForPrizes && v.prizesRan != (before.commands == kGeneratedState))
        return "Check Prizes did not run exactly when it was enabled";
    if (v.prizesRan) {
        const std::optional<DrawnNumbers> draw = ReadDraw(before.model.Texts());
        ++counts_[draw ? "prizes shown" : "prizes refused"];
        if (draw) {
            if (!events.prizesText ||
                *events.prizesText != PrizesText(*draw, RankSets(table, *draw, keptGame_)))
                return "the Prizes window does not show the ranking of the draw in the game "
                       "last chosen";
            if (const std::optional<Game> chosen = GameOfKey(step.text);
                chosen && step.act == Act::Prizes) {
                ++counts_["games chosen"];
                if (events.chosenText != PrizesText(*draw, RankSets(table, *draw, *chosen)))
                    return "the Prizes window does not show the ranking in the game chosen";
                keptGame_ = *chosen;
            }
        } else {
            if (events.prizesText)
                return "the Prizes window opened for boxes that make no draw";
            if (auto broken =
                    BrokenMessage(Refusal::Prizes, "refused prizes", after, v.expectedMessages))
                return broken;
        }
        if (after.lines != before.lines || after.selectedRow != before.selectedRow ||
            after.commands != before.commands || after.report != before.report ||
            after.summary != before.summary || after.boxTexts != before.boxTexts ||
            after.boxLocks != before.boxLocks || after.numbers != before.numbers ||
            after.page != before.page || after.focus != before.focus)
            return "Check Prizes changed the main window";
    } else if (events.prizesText) {
        return "the Prizes window opened without Check Prizes";
    }
    if (ReadChosenGame(ui->settings) != keptGame_)
        return "the settings do not hold the game last chosen";
    return std::nullopt;
}

// Check Tickets opens only by its command, and shows what its window promises.
std::optional<std::string> WindowUse::BrokenTicketsStep(StepView& v)
{
    const auto& [step, events, before, after] = v.seen;
    if (step.act == Act::Tickets) {
        if (auto broken = BrokenTickets(*events.tickets, before, after, v.expectedMessages))
            return broken;
    } else if (events.tickets) {
        return "Check Tickets opened without its command";
    }
    return std::nullopt;
}

// A save writes the list's lines, or shows its message and leaves every
// file as it was.
std::optional<std::string> WindowUse::BrokenSave(StepView& v)
{
    const auto& [step, events, before, after] = v.seen;
    if (step.act == Act::Save) {
        const bool enabled = before.commands == kGeneratedState;
        if (after.dialogs != before.dialogs + (enabled ? 1 : 0))
            return "the save dialog was not shown exactly when Save was enabled";
        const SaveAnswer answer = kSaveAnswers[step.arg];
        const bool fails = answer == SaveAnswer::MissingFolder ||
                           answer == SaveAnswer::FolderAsName ||
                           answer == SaveAnswer::WriteFailsPartWay;
        if (enabled && fails) {
            if (auto broken =
                    BrokenMessage(Refusal::Save, "a failed save", after, v.expectedMessages))
                return broken;
        }
        if (enabled)
            ++counts_[fails                          ? "saves failed"
                      : answer == SaveAnswer::Cancel ? "saves cancelled"
                                                     : "saves written"];
        if (enabled && (answer == SaveAnswer::Name || answer == SaveAnswer::OtherName))
            files_.Saved(NameOf(answer), after.lines);
        if (auto broken = files_.Broken())
            return broken;
    }
    return std::nullopt;
}

// No message, report, summary or page change that no step asked for.
std::optional<std::string> WindowUse::BrokenUnasked(StepView& v)
{
    const auto& [step, events, before, after] = v.seen;
    if (after.messages != v.expectedMessages)
        return "a message was shown without a refused search, a failed save, a refused open or "
               "refused prizes";
    if (after.report != before.report && !v.searchRan && !v.newRan && step.act != Act::Open)
        return "the report changed without a search, New or Open";
    if (after.summary != before.summary && !v.searchRan)
        return "the summary changed without a search";

    const bool switchesPage = step.act == Act::ClickTab ||
                              (step.act == Act::Key && kKeys[step.arg] == (Qt::CTRL | Qt::Key_Tab));
    if (after.page != before.page && !switchesPage)
        return "the page changed without a tab being chosen";
    return std::nullopt;
}

std::optional<std::string> WindowUse::BrokenOpen(StepView& v)
{
    const auto& [step, events, before, after] = v.seen;
    if (step.act != Act::Open)
        return std::nullopt;
    // Open is enabled in every state, so the dialog always shows; it writes no file.
    if (after.dialogs != before.dialogs + 1)
        return "Open did not show its dialog once";
    if (auto broken = files_.Broken())
        return broken;
    const OpenAnswer answer = kOpenAnswers[step.arg];
    const std::optional<QStringList> saved = files_.SavedLines(NameOf(answer));
    std::optional<Refusal> refusal;
    switch (answer) {
    case OpenAnswer::Saved:
    case OpenAnswer::OtherSaved:
        if (!saved)
            refusal = Refusal::Unreadable;
        break;
    case OpenAnswer::TooFewSets: refusal = Refusal::TooFewSets; break;
    case OpenAnswer::WrongLine: refusal = Refusal::WrongLine; break;
    case OpenAnswer::Cancel: break;
    case OpenAnswer::Folder: refusal = Refusal::Unreadable; break;
    }
    if (refusal) {
        ++counts_["opens refused"];
        if (auto broken = BrokenMessage(*refusal, "a refused open", after, v.expectedMessages))
            return broken;
    }
    if (refusal || answer == OpenAnswer::Cancel) {
        counts_["opens cancelled"] += !refusal;
        if (after.lines != before.lines || after.commands != before.commands ||
            after.selectedRow != before.selectedRow || after.report != before.report ||
            after.numbers != before.numbers)
            return "a refused or cancelled open changed the window";
        return std::nullopt;
    }

    // The lines the list held when the file was saved are the list again.
    v.opened = true;
    ++counts_["opens read"];
    if (after.lines != *saved)
        return "the list does not hold the lines of the file opened";
    const SetTable& table = ui->window->Generator().Sets();
    for (std::size_t s = 0; s < kSetCount; ++s) {
        if (after.lines[static_cast<int>(s)].toStdString() != SetLine(table[s]))
            return "after Open, list line " + std::to_string(s) + " is not the line of set " +
                   std::to_string(s);
    }
    if (after.commands != kGeneratedState || after.selectedRow != -1 || !after.report.isEmpty() ||
        after.numbers != QStringList(6, QString()))
        return "an opened file left a selection, a report, set boxes or a command state behind";
    return std::nullopt;
}

void WindowUse::Run(const std::vector<Step>& steps, const std::string& replay)
{
    std::size_t done = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Seen before = Look(*ui);
        generateClicks->clear();
        searchClicks->clear();
        newChoices->clear();
        prizesChoices->clear();
        StepEvents events;
        done += driver_->Do(steps[i], events) ? 1 : 0;
        if (steps[i].act == Act::About)
            ++counts_["About shown"];
        const Seen after = Look(*ui);
        if (const auto broken = Broken(steps[i], events, before, after)) {
            std::ostringstream listed;
            for (std::size_t j = 0; j <= i; ++j)
                listed << "    " << Described(steps[j]) << ",\n";
            FAIL() << "step " << i << " " << Described(steps[i]) << ": " << *broken
                   << "\nsteps up to there:\n"
                   << listed.str() << replay;
        }
    }
    std::cout << "[ use      ] " << steps.size() << " steps, " << done << " done";
    for (const auto& [what, count] : counts_)
        std::cout << ", " << what << " " << count;
    const std::string locks = Look(*ui).boxLocks;
    std::cout << ", boxes open " << std::count(locks.begin(), locks.end(), '.') << "\n";
}

class RandomUse : public WindowUse, public testing::WithParamInterface<int> {};

TEST_P(RandomUse, KeepsEveryPromiseAfterEveryStep)
{
    const auto seed = static_cast<unsigned>(GetParam());
    ASSERT_NO_FATAL_FAILURE(Start(seed));
    Run(StepsFor(seed, kStepsPerRun),
        "replay: --gtest_filter=*RandomUse*/seed_" + std::to_string(seed));
}

INSTANTIATE_TEST_SUITE_P(MainWindow, RandomUse, testing::Range(1, kSeeds + 1),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });

// Runs kept as fixed cases, in the form a failing random run prints.
struct FixedRun {
    const char* name;
    std::vector<Step> steps;
};

using test::PrintTo;

const int kTab = KeyRow(QKeyCombination(Qt::Key_Tab));
const int kSelectAll = KeyRow(Qt::CTRL | Qt::Key_A);

const FixedRun kFixedRuns[] = {
    {"prizes_in_each_state_for_a_draw_and_for_boxes_that_make_none",
     Joined({{{Act::ClickTab, 1, {}}},
             EnterNumbers({"1", "2", "3", "4", "5", "6", "7"}),
             {{Act::Prizes, 0, {}},
              {Act::ClickTab, 0, {}},
              {Act::ClickGenerate, 0, {}},
              {Act::ClickList, 30, {}},
              {Act::Prizes, 0, {}},
              {Act::Prizes, 1, {}},
              {Act::ClickTab, 1, {}},
              {Act::ClickSearch, 0, {}},
              {Act::ClickWinning, 6, {}},
              {Act::Key, kSelectAll, {}},
              {Act::Type, 0, "6"},
              {Act::Prizes, 0, {}},
              {Act::Key, kTab, {}},
              {Act::Prizes, 1, {}},
              {Act::New, 0, {}},
              {Act::Prizes, 0, {}},
              {Act::Open, OpenRow(OpenAnswer::TooFewSets), {}},
              {Act::Prizes, 1, {}}}})},
    {"tickets_before_a_draw_with_one_and_around_a_run_and_a_save",
     Joined({{{Act::Tickets, 0, {}}, {Act::ClickTab, 1, {}}},
             EnterNumbers({"23", "7", "45", "12", "40", "31", "3"}),
             {{Act::Tickets, 1, {}},
              {Act::ClickTab, 0, {}},
              {Act::ClickGenerate, 0, {}},
              {Act::Tickets, 4, {}},
              {Act::Save, SaveRow(SaveAnswer::Name), {}},
              {Act::New, 0, {}},
              {Act::Tickets, 11, {}},
              {Act::ClickGenerate, 0, {}},
              {Act::Tickets, 6, {}},
              {Act::Save, SaveRow(SaveAnswer::Cancel), {}}}})},
    {"prizes_open_with_the_game_last_chosen",
     Joined({{{Act::ClickGenerate, 0, {}}, {Act::ClickTab, 1, {}}},
             EnterNumbers({"23", "7", "45", "12", "40", "31", "3"}),
             {{Act::Prizes, 0, "hong-kong-mark-six"},
              {Act::Prizes, 1, {}},
              {Act::Key, KeyRow(Qt::CTRL | Qt::Key_K), {}},
              {Act::Prizes, 1, "united-kingdom-lotto-until-2015"},
              {Act::New, 0, {}},
              {Act::Prizes, 0, "canada-lotto-6-49"},
              {Act::ClickTab, 0, {}},
              {Act::ClickGenerate, 0, {}},
              {Act::Prizes, 0, {}},
              {Act::Prizes, 0, "canada-lotto-6-49"},
              {Act::Prizes, 1, {}}}})},
    {"about_over_a_box_being_typed_runs_its_rules_only_once_it_is_left",
     {{Act::ClickTab, 1, {}},
      {Act::ClickWinning, 0, {}},
      {Act::Type, 0, "5"},
      {Act::Type, 0, "0"},
      {Act::About, kTab, {}},
      {Act::Key, kTab, {}}}},
    {"a_save_failing_part_way_keeps_the_file_saved_before",
     {{Act::ClickGenerate, 0, {}},
      {Act::Save, SaveRow(SaveAnswer::Name), {}},
      {Act::New, 0, {}},
      {Act::ClickGenerate, 0, {}},
      {Act::Save, SaveRow(SaveAnswer::WriteFailsPartWay), {}},
      {Act::Save, SaveRow(SaveAnswer::OtherName), {}}}},
    {"a_saved_file_opened_after_new_is_searched_and_saved_again",
     Joined({{{Act::Open, OpenRow(OpenAnswer::Saved), {}},
              {Act::ClickGenerate, 0, {}},
              {Act::Save, SaveRow(SaveAnswer::Name), {}},
              {Act::New, 0, {}},
              {Act::Open, OpenRow(OpenAnswer::Saved), {}},
              {Act::ClickList, 30, {}},
              {Act::ClickTab, 1, {}}},
             EnterNumbers({"1", "2", "3", "4", "5", "6", "7"}),
             {{Act::ClickSearch, 0, {}},
              {Act::Open, OpenRow(OpenAnswer::TooFewSets), {}},
              {Act::Open, OpenRow(OpenAnswer::WrongLine), {}},
              {Act::Open, OpenRow(OpenAnswer::Cancel), {}},
              {Act::Open, OpenRow(OpenAnswer::Folder), {}},
              {Act::Save, SaveRow(SaveAnswer::OtherName), {}},
              {Act::Open, OpenRow(OpenAnswer::OtherSaved), {}},
              {Act::ClickSearch, 0, {}}}})},
    {"search_clicked_from_a_box_sees_the_box_after_its_rules",
     Joined({{{Act::ClickGenerate, 0, {}}, {Act::ClickTab, 1, {}}},
             EnterNumbers({"1", "2", "3", "4", "5", "6", "7"}),
             {{Act::ClickSearch, 0, {}},
              {Act::ClickWinning, 6, {}},
              {Act::Key, kSelectAll, {}},
              {Act::Type, 0, "3"},
              {Act::ClickSearch, 0, {}},
              {Act::ClickWinning, 6, {}},
              {Act::Type, 0, "9"},
              {Act::ClickSearch, 0, {}}}})},
};

class FixedUse : public WindowUse, public testing::WithParamInterface<FixedRun> {};

TEST_P(FixedUse, KeepsEveryPromiseAfterEveryStep)
{
    ASSERT_NO_FATAL_FAILURE(Start(1));
    Run(GetParam().steps, std::string("fixed run ") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, FixedUse, testing::ValuesIn(kFixedRuns), test::CaseName);

}  // namespace
}  // namespace lotto::random_use
