// SPDX-License-Identifier: MIT
// Seeded runs of random user actions on the offscreen main window. After
// every action the window must agree with a small model of what that action
// may change. Input goes to the window as the window system delivers it.
#include "EntryRuleCases.h"
#include "FileSizeLimit.h"
#include "MatchSearch.h"
#include "ModalWindows.h"
#include "NamedCases.h"
#include "PrizeTiers.h"
#include "SetLine.h"
#include "SetsFileSamples.h"
#include "SweepTexts.h"
#include "TabContainer.h"
#include "WindowDoubles.h"
#include "frmPrizes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>

namespace lotto {
namespace {

using testing::WindowWithDoubles;

constexpr int kSeeds = 50;
constexpr int kStepsPerRun = 400;

enum class Act {
    ClickGenerate,
    ClickSearch,
    ClickList,     // arg: the height in the list, in pixels from its top
    ClickTab,      // arg: the tab
    ClickWinning,  // arg: the box
    ClickReport,
    Key,    // arg: a row of kKeys
    Type,   // text: one character
    Paste,  // text: what the clipboard holds
    New,
    Save,    // arg: a row of kSaveAnswers
    About,   // arg: a row of kKeys, pressed on the main window while About is open
    Open,    // arg: a row of kOpenAnswers
    Prizes,  // arg: 0 for Ctrl+K, 1 for the menu entry
};

const char* const kActNames[] = {"ClickGenerate", "ClickSearch", "ClickList", "ClickTab",
                                 "ClickWinning",  "ClickReport", "Key",       "Type",
                                 "Paste",         "New",         "Save",      "About",
                                 "Open",          "Prizes"};

struct Step {
    Act act;
    int arg = 0;
    std::string text;
};

const QKeyCombination kKeys[] = {
    QKeyCombination(Qt::Key_Tab),
    Qt::SHIFT | Qt::Key_Backtab,
    QKeyCombination(Qt::Key_Tab),
    Qt::SHIFT | Qt::Key_Backtab,
    QKeyCombination(Qt::Key_Up),
    QKeyCombination(Qt::Key_Down),
    QKeyCombination(Qt::Key_PageDown),
    QKeyCombination(Qt::Key_End),
    QKeyCombination(Qt::Key_Home),
    QKeyCombination(Qt::Key_Space),
    QKeyCombination(Qt::Key_Return),
    QKeyCombination(Qt::Key_Escape),
    QKeyCombination(Qt::Key_Backspace),
    QKeyCombination(Qt::Key_Delete),
    Qt::CTRL | Qt::Key_Tab,
    Qt::CTRL | Qt::Key_A,
    Qt::CTRL | Qt::Key_Z,
    Qt::CTRL | Qt::Key_Y,
    Qt::CTRL | Qt::Key_X,
    Qt::CTRL | Qt::Key_K,
    QKeyCombination(Qt::Key_F1),
};

int KeyRow(QKeyCombination key)
{
    return static_cast<int>(std::find(std::begin(kKeys), std::end(kKeys), key) - std::begin(kKeys));
}

std::string Described(const Step& step)
{
    std::ostringstream out;
    out << "{Act::" << kActNames[static_cast<int>(step.act)] << ", " << step.arg << ", "
        << testing::Escaped(step.text) << "}";
    if (step.act == Act::Key || step.act == Act::About)
        out << " /* " << QKeySequence(kKeys[step.arg]).toString().toStdString() << " */";
    return out.str();
}

// What the scripted save dialog answers.
enum class Answer { Name, OtherName, Cancel, MissingFolder, FolderAsName, WriteFailsPartWay };

const Answer kSaveAnswers[] = {
    Answer::Name,          Answer::Name,         Answer::OtherName,        Answer::Cancel,
    Answer::MissingFolder, Answer::FolderAsName, Answer::WriteFailsPartWay};

// What the scripted open dialog answers: the files the saves write (which
// may not be there yet), two files that are no sets files, none, or a folder.
enum class OpenAnswer { Saved, OtherSaved, TooFewSets, WrongLine, Cancel, Folder };

const OpenAnswer kOpenAnswers[] = {
    OpenAnswer::Saved,     OpenAnswer::Saved,  OpenAnswer::OtherSaved, OpenAnswer::TooFewSets,
    OpenAnswer::WrongLine, OpenAnswer::Cancel, OpenAnswer::Folder};

const std::string kTooFewSets = testing::SampleFile(99);
const std::string kWrongLine = testing::SampleFileWithLine(7, "07 12 23 31 40 50");

// The steps of one run follow from its seed alone, whatever the window does.
std::vector<Step> StepsFor(unsigned seed)
{
    static const std::vector<std::string> characters = testing::SweepCharacters();
    static const std::vector<std::string> texts = testing::SweepTexts();
    const char* const longer[] = {"1234", " 7 ", "49", "-5", "12\n", "4.", "\t3"};
    std::mt19937 random(seed);
    auto below = [&](std::size_t n) { return static_cast<int>(random() % n); };
    // How often each action comes, in the order of Act; the last weight is
    // for a number entered into a box: a click on it, digits and Tab.
    const int weights[] = {5, 10, 8, 5, 6, 3, 16, 8, 4, 1, 4, 1, 3, 4, 30};
    int total = 0;
    for (int w : weights)
        total += w;

    std::vector<Step> steps;
    // Numbers are mostly entered box after box, as a user fills the page.
    int nextBox = 0;
    while (steps.size() < kStepsPerRun) {
        int pick = below(static_cast<std::size_t>(total));
        if (pick >= total - weights[std::size(weights) - 1]) {
            const int box = below(4) == 0 ? below(kWinningBoxCount) : nextBox;
            nextBox = (box + 1) % static_cast<int>(kWinningBoxCount);
            const int number = below(10) == 0 ? below(100) : 1 + below(49);
            steps.push_back({Act::ClickWinning, box, {}});
            steps.push_back({Act::Key, KeyRow(Qt::CTRL | Qt::Key_A), {}});
            for (char digit : std::to_string(number))
                steps.push_back({Act::Type, 0, std::string(1, digit)});
            steps.push_back({Act::Key, KeyRow(QKeyCombination(Qt::Key_Tab)), {}});
            if (box == static_cast<int>(kBonusBox) && below(2) == 0)
                steps.push_back({Act::ClickSearch, 0, {}});
            // A draw just typed in full is what a user checks for prizes.
            if (box == static_cast<int>(kBonusBox) && below(3) == 0)
                steps.push_back({Act::Prizes, below(2), {}});
            continue;
        }
        int act = 0;
        while (pick >= weights[act])
            pick -= weights[act++];
        Step step{static_cast<Act>(act), 0, {}};
        switch (step.act) {
        case Act::ClickList: step.arg = below(400); break;
        case Act::ClickTab: step.arg = below(2); break;
        case Act::ClickWinning: step.arg = below(kWinningBoxCount); break;
        case Act::Key:
        case Act::About: step.arg = below(std::size(kKeys)); break;
        case Act::Type: {
            const int kind = below(10);
            if (kind < 6)
                step.text = std::string(1, static_cast<char>('0' + below(10)));
            else if (kind < 8)
                step.text = std::string(1, " -+."[below(4)]);
            else
                step.text = characters[static_cast<std::size_t>(below(characters.size()))];
            break;
        }
        case Act::Paste:
            step.text = below(4) == 0 ? longer[below(std::size(longer))]
                                      : texts[static_cast<std::size_t>(below(texts.size()))];
            break;
        case Act::Save: step.arg = below(std::size(kSaveAnswers)); break;
        case Act::Open: step.arg = below(std::size(kOpenAnswers)); break;
        case Act::Prizes: step.arg = below(2); break;
        default: break;
        }
        steps.push_back(step);
    }
    steps.resize(kStepsPerRun);
    return steps;
}

// The fractions the generator draws in a run: many runs' worth, from the seed.
std::vector<float> FractionsFor(unsigned seed)
{
    std::mt19937 random(seed ^ 0x5EEDu);
    std::vector<float> fractions(40000);
    for (float& f : fractions)
        f = static_cast<float>(random() >> 8) / 16777216.0f;
    return fractions;
}

// "Generate!", Save, Export, "Search" and Check Prizes.
using Commands = std::array<bool, 5>;
constexpr Commands kEmptyListState{true, false, false, false, false};
constexpr Commands kGeneratedState{false, true, true, true, true};

// What the user can see of the main window, and the window's own model of
// the winning boxes.
struct Seen {
    int page = 0;
    const QWidget* focus = nullptr;
    QStringList lines;
    int selectedRow = -1;
    Commands commands{};
    QString report;
    QString summary;
    WinningTexts boxTexts;
    std::string boxLocks;
    WinningBoxes model;
    QStringList numbers;
    std::size_t messages = 0;
    std::size_t dialogs = 0;
};

// The window with scripted services, and the model a run keeps beside it.
class WindowUse : public ::testing::Test {
protected:
    // The window, with the generator drawing the seed's fractions.
    void Start(unsigned seed)
    {
        ASSERT_TRUE(folder_.isValid());
        ui.emplace(testing::RandomScript(FractionsFor(seed)));
        ui->window->show();
        QApplication::setActiveWindow(ui->window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(ui->window.get()));
        ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("folder")));
        files_[QStringLiteral("folder")] = std::nullopt;
        for (const auto& [name, bytes] :
             {std::pair{"too few.txt", &kTooFewSets}, {"wrong line.txt", &kWrongLine}}) {
            QFile file(At(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes->data(), static_cast<qint64>(bytes->size()));
            files_[QString::fromLatin1(name)] = QByteArray::fromStdString(*bytes);
        }
        // Which commands ran in a step; the model then says what they must have done.
        generateClicks.emplace(ui->cmdGen(), &QPushButton::clicked);
        searchClicks.emplace(ui->cmdSearch(), &QPushButton::clicked);
        newChoices.emplace(ui->Action("mnuNew"), &QAction::triggered);
        prizesChoices.emplace(ui->Action("mnuPrizes"), &QAction::triggered);
    }

    void TearDown() override
    {
        generateClicks.reset();
        searchClicks.reset();
        newChoices.reset();
        prizesChoices.reset();
        ui.reset();
        QApplication::clipboard()->clear();
    }

    template <typename T>
    T* Find(const QString& name) const
    {
        return ui->Find<T>(name);
    }
    QPlainTextEdit* txtResults() const { return Find<QPlainTextEdit>("txtResults"); }

    // Runs the steps, checking the promises after each; a broken one fails
    // the test with the steps that led to it.
    void Run(const std::vector<Step>& steps, const std::string& replay);
    Seen Look() const;
    // Runs one step; false when its control is not on the page shown, so
    // the user could not reach it and nothing was done.
    bool Do(const Step& step);
    // The first broken promise after the step, or nothing.
    std::optional<std::string> Broken(const Step& step, const Seen& before, const Seen& after);
    std::optional<std::string> BrokenFiles() const;

    void ClickOn(QWidget* widget, QPoint at)
    {
        QTest::mouseClick(ui->window->windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(ui->window.get(), at));
    }
    void Press(QKeyCombination key)
    {
        QTest::keyClick(ui->window->windowHandle(), key.key(), key.keyboardModifiers());
    }
    void TypeText(const QString& text)
    {
        QTest::sendKeyEvent(QTest::Click, ui->window->windowHandle(), Qt::Key_unknown, text,
                            Qt::NoModifier);
    }
    // Runs `open`, which may open the Prizes window; reads its text and closes
    // it. Keys reach the window system first, so the window may come a little
    // after the key.
    void CheckPrizes(const std::function<void()>& open)
    {
        bool shown = false;
        {
            QObject context;
            testing::WhenModalShown<frmPrizes>(&context, [&](frmPrizes& window) {
                shown = true;
                auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("txtPrizes"));
                prizesText_ = box ? box->toPlainText() : QString();
                window.close();
            });
            open();
        }
        if (shown)
            QApplication::setActiveWindow(ui->window.get());
    }
    // Keys, a click and typing on the main window while About blocks it.
    void InputWhileBlocked(const Step& step, const Seen& before)
    {
        Press(kKeys[step.arg]);
        ClickOn(ui->cmdGen(), ui->cmdGen()->rect().center());
        Press(Qt::CTRL | Qt::Key_N);
        TypeText(QStringLiteral("7"));
        const Seen during = Look();
        if (during.lines != before.lines || during.boxTexts != before.boxTexts ||
            during.page != before.page || during.focus != before.focus)
            whileAbout_ = "input reached the main window while About was open";
    }
    QString At(const QString& name) const { return folder_.filePath(name); }
    QString OpenAnswerName(OpenAnswer answer) const
    {
        switch (answer) {
        case OpenAnswer::Saved: return At(QStringLiteral("sets.txt"));
        case OpenAnswer::OtherSaved: return At(QStringLiteral("other sets.txt"));
        case OpenAnswer::TooFewSets: return At(QStringLiteral("too few.txt"));
        case OpenAnswer::WrongLine: return At(QStringLiteral("wrong line.txt"));
        case OpenAnswer::Cancel: return {};
        case OpenAnswer::Folder: return At(QStringLiteral("folder"));
        }
        return {};
    }
    // Checks an Open step against what the file named holds; counts the message it expects.
    // `opened` tells whether the file's sets were taken.
    std::optional<std::string> BrokenOpen(const Step& step, const Seen& before, const Seen& after,
                                          std::size_t& expectedMessages, bool& opened);
    QByteArray ListBytes() const
    {
        QByteArray bytes;
        for (int i = 0; i < ui->lstNums()->count(); ++i)
            bytes += ui->lstNums()->item(i)->text().toUtf8() + "\r\n";
        return bytes;
    }

    QTemporaryDir folder_;
    std::optional<WindowWithDoubles> ui;
    std::optional<QSignalSpy> generateClicks;
    std::optional<QSignalSpy> searchClicks;
    std::optional<QSignalSpy> newChoices;
    std::optional<QSignalSpy> prizesChoices;
    // What the Prizes window showed in a step, if it opened.
    std::optional<QString> prizesText_;
    // What each name in the folder should hold; nothing for the folder.
    std::map<QString, std::optional<QByteArray>> files_;
    QStringList lastShownNumbers{QStringList(6, QString())};
    // What a run went through, for its summary line.
    std::map<std::string, int> counts_;
    // Set by a step that opens About: what the main window looked like
    // while it was open, and whether it was.
    std::optional<std::string> whileAbout_;
};

Seen WindowUse::Look() const
{
    Seen seen;
    seen.page = ui->SSTab1()->CurrentIndex();
    seen.focus = ui->window->focusWidget();
    for (int i = 0; i < ui->lstNums()->count(); ++i)
        seen.lines << ui->lstNums()->item(i)->text();
    const QList<QListWidgetItem*> selected = ui->lstNums()->selectedItems();
    seen.selectedRow = selected.isEmpty() ? -1 : ui->lstNums()->row(selected.front());
    seen.commands = {ui->cmdGen()->isEnabled(), ui->Action("mnuSave")->isEnabled(),
                     ui->Action("mnuExport")->isEnabled(), ui->cmdSearch()->isEnabled(),
                     ui->Action("mnuPrizes")->isEnabled()};
    seen.report = txtResults()->toPlainText();
    seen.summary = Find<QLabel>("lblResults")->text();
    for (std::size_t k = 0; k < kWinningBoxCount; ++k)
        seen.boxTexts[k] = ui->Box("txtWinNums", k)->text().toStdString();
    seen.boxLocks = testing::LockPattern(
        [this](std::size_t k) { return ui->Box("txtWinNums", k)->isReadOnly(); });
    seen.model = ui->window->Winning();
    for (std::size_t i = 0; i < 6; ++i)
        seen.numbers << ui->Box("textNums", i)->text();
    seen.messages = ui->messages.shown.size();
    seen.dialogs = ui->cmDiag.shown.size();
    return seen;
}

bool WindowUse::Do(const Step& step)
{
    QApplication::clipboard()->clear();
    switch (step.act) {
    case Act::ClickGenerate:
    case Act::ClickSearch: {
        QPushButton* button = step.act == Act::ClickGenerate ? ui->cmdGen() : ui->cmdSearch();
        if (!button->isVisible())
            return false;
        ClickOn(button, button->rect().center());
        return true;
    }
    case Act::ClickList: {
        if (!ui->lstNums()->isVisible())
            return false;
        QWidget* viewport = ui->lstNums()->viewport();
        ClickOn(viewport, QPoint(viewport->width() / 2, step.arg % viewport->height()));
        return true;
    }
    case Act::ClickTab: {
        QTabBar* strip = ui->SSTab1()->Strip();
        ClickOn(strip, strip->tabRect(step.arg).center());
        return true;
    }
    case Act::ClickWinning: {
        QLineEdit* box = ui->Box("txtWinNums", static_cast<std::size_t>(step.arg));
        if (!box->isVisible())
            return false;
        ClickOn(box, box->rect().center());
        return true;
    }
    case Act::ClickReport:
        if (!txtResults()->isVisible())
            return false;
        ClickOn(txtResults()->viewport(), txtResults()->viewport()->rect().center());
        return true;
    case Act::Key:
        if (kKeys[step.arg] == (Qt::CTRL | Qt::Key_K))
            CheckPrizes([&] { Press(kKeys[step.arg]); });
        else
            Press(kKeys[step.arg]);
        return true;
    case Act::Prizes:
        if (step.arg == 0)
            CheckPrizes([this] { Press(Qt::CTRL | Qt::Key_K); });
        else
            CheckPrizes([this] { ui->Action("mnuPrizes")->trigger(); });
        return true;
    case Act::Type: TypeText(QString::fromUtf8(step.text)); return true;
    case Act::Paste:
        QApplication::clipboard()->setText(QString::fromUtf8(step.text));
        Press(Qt::CTRL | Qt::Key_V);
        return true;
    case Act::New: Press(Qt::CTRL | Qt::Key_N); return true;
    case Act::Save: {
        const Answer answer = kSaveAnswers[step.arg];
        QString name;
        switch (answer) {
        case Answer::Name:
        case Answer::WriteFailsPartWay: name = At(QStringLiteral("sets.txt")); break;
        case Answer::OtherName: name = At(QStringLiteral("other sets.txt")); break;
        case Answer::Cancel: break;
        case Answer::MissingFolder: name = At(QStringLiteral("no/such/folder/sets.txt")); break;
        case Answer::FolderAsName: name = At(QStringLiteral("folder")); break;
        }
        ui->cmDiag.answers = {name};
        std::optional<testing::FileSizeLimit> limit;
        if (answer == Answer::WriteFailsPartWay)
            limit.emplace(1000);
        Press(Qt::CTRL | Qt::Key_S);
        limit.reset();
        ui->cmDiag.answers.clear();
        return true;
    }
    case Act::Open: {
        ui->cmDiag.answers = {OpenAnswerName(kOpenAnswers[step.arg])};
        Press(Qt::CTRL | Qt::Key_O);
        ui->cmDiag.answers.clear();
        return true;
    }
    case Act::About: {
        const Seen before = Look();
        whileAbout_.reset();
        const bool shown = testing::WhileModal([this] { ui->Action("mnuLotto")->trigger(); },
                                               [&](QWidget&) { InputWhileBlocked(step, before); });
        if (!shown)
            whileAbout_ = "About did not wait for its window to close";
        ++counts_["About shown"];
        // The window manager gives the activation back to the main window.
        QApplication::setActiveWindow(ui->window.get());
        return true;
    }
    }
    return true;
}

std::optional<std::string> WindowUse::BrokenFiles() const
{
    QStringList expected;
    for (const auto& [name, content] : files_)
        expected << name;
    const QStringList names =
        QDir(folder_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    expected.sort();
    if (names != expected)
        return "the folder holds " + names.join(", ").toStdString() + " instead of " +
               expected.join(", ").toStdString();
    for (const auto& [name, content] : files_) {
        if (!content)
            continue;
        QFile file(At(name));
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != *content)
            return name.toStdString() + " does not hold what was last saved to it";
    }
    return std::nullopt;
}

std::optional<std::string> WindowUse::Broken(const Step& step, const Seen& before,
                                             const Seen& after)
{
    if (whileAbout_)
        return whileAbout_;

    // The command state is one of the rows, and the list agrees with it.
    if (after.commands != kEmptyListState && after.commands != kGeneratedState)
        return "the command state is none of the rows";
    const bool generated = after.commands == kGeneratedState;
    if (after.lines.size() != (generated ? 100 : 0))
        return "the list holds " + std::to_string(after.lines.size()) +
               " lines in that command state";

    // The boxes show the model, and the model keeps its promises.
    if (after.boxTexts != after.model.Texts() ||
        after.boxLocks !=
            testing::LockPattern([&](std::size_t k) { return after.model.Locked(k); }))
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
            testing::LockPattern([&](std::size_t k) { return after.model.Locked(k); }) !=
                testing::LockPattern([&](std::size_t k) { return expected.Locked(k); }))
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

    const bool generateRan = !generateClicks->isEmpty();
    const bool newRan = !newChoices->isEmpty();
    const bool searchRan = !searchClicks->isEmpty();
    const bool prizesRan = !prizesChoices->isEmpty();
    if (generateRan + newRan + searchRan + prizesRan > 1)
        return "one step ran two commands";
    const SetTable& table = ui->window->Generator().Sets();
    counts_["generate"] += generateRan;
    counts_["new"] += newRan;
    if (generateRan) {
        if (before.commands != kEmptyListState)
            return "\"Generate!\" ran while disabled";
        if (after.commands != kGeneratedState)
            return "\"Generate!\" left the command state not Generated";
        for (std::size_t s = 0; s < kSetCount; ++s) {
            if (after.lines[static_cast<int>(s)].toStdString() != SetLine(table[s]))
                return "list line " + std::to_string(s) + " is not the line of set " +
                       std::to_string(s);
        }
    } else if (after.lines != before.lines && !newRan && step.act != Act::Open) {
        return "the list changed without \"Generate!\", New or Open";
    }
    if (newRan &&
        (after.lines.size() != 0 || !after.report.isEmpty() || after.commands != kEmptyListState))
        return "New left lines, a report or a command state behind";

    std::size_t expectedMessages = before.messages;
    bool opened = false;
    if (step.act == Act::Open) {
        if (auto broken = BrokenOpen(step, before, after, expectedMessages, opened))
            return broken;
    }

    // The six boxes show the selected set, or the last one shown.
    if (newRan || opened)
        lastShownNumbers = QStringList(6, QString());
    if (after.selectedRow >= 0) {
        lastShownNumbers.clear();
        for (Number n : table[static_cast<std::size_t>(after.selectedRow)])
            lastShownNumbers << QString::number(n);
    }
    if (after.numbers != lastShownNumbers)
        return "the six boxes do not show the set of the selected line";

    // A search shows what SearchSets gives for the boxes as they now are,
    // or the message with report and summary untouched.
    if (searchRan) {
        if (before.commands != kGeneratedState)
            return "a search ran while \"Search\" was disabled";
        std::optional<SearchResult> result;
        if (!after.boxTexts[0].empty())
            result = SearchSets(after.model.Texts(), table);
        ++counts_[result ? "searches shown" : "searches refused"];
        if (result) {
            QString report = QString::fromStdString(result->report);
            report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            if (after.report != report || after.summary.toStdString() != result->summary)
                return "the report or summary is not what SearchSets gives";
        } else {
            ++expectedMessages;
            if (after.messages != expectedMessages ||
                ui->messages.shown.back().prompt !=
                    "There was a problem with your numbers, please check them" ||
                ui->messages.shown.back().title != "ERROR")
                return "a refused search did not show its one message";
            if (after.report != before.report || after.summary != before.summary)
                return "a refused search changed the report or summary";
        }
    }

    // Check Prizes shows what the ranking gives for the boxes as they stand,
    // or its one message, and changes nothing in the main window.
    const bool asksForPrizes = step.act == Act::Prizes ||
                               (step.act == Act::Key && kKeys[step.arg] == (Qt::CTRL | Qt::Key_K));
    if (asksForPrizes && prizesRan != (before.commands == kGeneratedState))
        return "Check Prizes did not run exactly when it was enabled";
    if (prizesRan) {
        const std::optional<Draw> draw = ReadDraw(before.model.Texts());
        ++counts_[draw ? "prizes shown" : "prizes refused"];
        if (draw) {
            if (!prizesText_ || *prizesText_ != PrizesText(*draw, RankSets(table, *draw)))
                return "the Prizes window does not show the ranking of the draw";
        } else {
            ++expectedMessages;
            if (prizesText_)
                return "the Prizes window opened for boxes that make no draw";
            if (after.messages != expectedMessages ||
                ui->messages.shown.back().prompt !=
                    "Type six different numbers from 1 to 49 and a bonus number that is not one "
                    "of them" ||
                !ui->messages.shown.back().title.isEmpty())
                return "refused prizes did not show their one message";
        }
        if (after.lines != before.lines || after.selectedRow != before.selectedRow ||
            after.commands != before.commands || after.report != before.report ||
            after.summary != before.summary || after.boxTexts != before.boxTexts ||
            after.boxLocks != before.boxLocks || after.numbers != before.numbers ||
            after.page != before.page || after.focus != before.focus)
            return "Check Prizes changed the main window";
    } else if (prizesText_) {
        return "the Prizes window opened without Check Prizes";
    }

    // A save writes the list's lines, or shows its message and leaves every
    // file as it was.
    if (step.act == Act::Save) {
        const bool enabled = before.commands == kGeneratedState;
        if (after.dialogs != before.dialogs + (enabled ? 1 : 0))
            return "the save dialog was not shown exactly when Save was enabled";
        const Answer answer = kSaveAnswers[step.arg];
        const bool fails = answer == Answer::MissingFolder || answer == Answer::FolderAsName ||
                           answer == Answer::WriteFailsPartWay;
        if (enabled && fails) {
            ++expectedMessages;
            if (after.messages != expectedMessages ||
                ui->messages.shown.back().prompt != "Can't save that file, try again" ||
                !ui->messages.shown.back().title.isEmpty())
                return "a failed save did not show its one message";
        }
        if (enabled)
            ++counts_[fails                      ? "saves failed"
                      : answer == Answer::Cancel ? "saves cancelled"
                                                 : "saves written"];
        if (enabled && (answer == Answer::Name || answer == Answer::OtherName))
            files_[answer == Answer::Name ? QStringLiteral("sets.txt")
                                          : QStringLiteral("other sets.txt")] = ListBytes();
        if (auto broken = BrokenFiles())
            return broken;
    }
    if (after.messages != expectedMessages)
        return "a message was shown without a refused search, a failed save, a refused open or "
               "refused prizes";
    if (after.report != before.report && !searchRan && !newRan && step.act != Act::Open)
        return "the report changed without a search, New or Open";
    if (after.summary != before.summary && !searchRan)
        return "the summary changed without a search";

    const bool switchesPage = step.act == Act::ClickTab ||
                              (step.act == Act::Key && kKeys[step.arg] == (Qt::CTRL | Qt::Key_Tab));
    if (after.page != before.page && !switchesPage)
        return "the page changed without a tab being chosen";
    return std::nullopt;
}

std::optional<std::string> WindowUse::BrokenOpen(const Step& step, const Seen& before,
                                                 const Seen& after, std::size_t& expectedMessages,
                                                 bool& opened)
{
    // Open is enabled in every state, so the dialog always shows; it writes no file.
    if (after.dialogs != before.dialogs + 1)
        return "Open did not show its dialog once";
    if (auto broken = BrokenFiles())
        return broken;
    const OpenAnswer answer = kOpenAnswers[step.arg];
    const auto saved = answer == OpenAnswer::Saved ? files_.find(QStringLiteral("sets.txt"))
                       : answer == OpenAnswer::OtherSaved
                           ? files_.find(QStringLiteral("other sets.txt"))
                           : files_.end();
    std::optional<QString> message;
    switch (answer) {
    case OpenAnswer::Saved:
    case OpenAnswer::OtherSaved:
        if (saved == files_.end())
            message = QStringLiteral("Can't open that file, try again");
        break;
    case OpenAnswer::TooFewSets:
        message = QStringLiteral("Can't open that file: it holds 99 sets, not 100");
        break;
    case OpenAnswer::WrongLine:
        message = QStringLiteral(
            "Can't open that file: line 7 is not six different numbers from 1 to 49");
        break;
    case OpenAnswer::Cancel: break;
    case OpenAnswer::Folder: message = QStringLiteral("Can't open that file, try again"); break;
    }
    if (message) {
        ++counts_["opens refused"];
        ++expectedMessages;
        if (after.messages != expectedMessages || ui->messages.shown.back().prompt != *message ||
            !ui->messages.shown.back().title.isEmpty())
            return "a refused open did not show its one message";
    }
    if (message || answer == OpenAnswer::Cancel) {
        counts_["opens cancelled"] += !message;
        if (after.lines != before.lines || after.commands != before.commands ||
            after.selectedRow != before.selectedRow || after.report != before.report ||
            after.numbers != before.numbers)
            return "a refused or cancelled open changed the window";
        return std::nullopt;
    }

    // The saved file's lines, as the save wrote them, are the list again.
    opened = true;
    ++counts_["opens read"];
    QStringList lines = QString::fromUtf8(*saved->second).split(QStringLiteral("\r\n"));
    lines.removeLast();
    if (after.lines != lines)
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
        const Seen before = Look();
        generateClicks->clear();
        searchClicks->clear();
        newChoices->clear();
        prizesChoices->clear();
        prizesText_.reset();
        done += Do(steps[i]) ? 1 : 0;
        const Seen after = Look();
        if (const auto broken = Broken(steps[i], before, after)) {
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
    const std::string locks = Look().boxLocks;
    std::cout << ", boxes open " << std::count(locks.begin(), locks.end(), '.') << "\n";
}

class RandomUse : public WindowUse, public ::testing::WithParamInterface<int> {};

TEST_P(RandomUse, KeepsEveryPromiseAfterEveryStep)
{
    const auto seed = static_cast<unsigned>(GetParam());
    ASSERT_NO_FATAL_FAILURE(Start(seed));
    Run(StepsFor(seed), "replay: --gtest_filter=*RandomUse*/seed_" + std::to_string(seed));
}

INSTANTIATE_TEST_SUITE_P(MainWindow, RandomUse, ::testing::Range(1, kSeeds + 1),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });

// Runs kept as fixed cases, in the form a failing random run prints.
struct FixedRun {
    const char* name;
    std::vector<Step> steps;
};

using test::PrintTo;

const int kTab = KeyRow(QKeyCombination(Qt::Key_Tab));
const int kSelectAll = KeyRow(Qt::CTRL | Qt::Key_A);

std::vector<Step> EnterNumbers(std::initializer_list<const char*> numbers)
{
    std::vector<Step> steps;
    int box = 0;
    for (const char* number : numbers) {
        steps.push_back({Act::ClickWinning, box++, {}});
        steps.push_back({Act::Key, kSelectAll, {}});
        steps.push_back({Act::Type, 0, number});
        steps.push_back({Act::Key, kTab, {}});
    }
    return steps;
}

std::vector<Step> Joined(std::initializer_list<std::vector<Step>> parts)
{
    std::vector<Step> steps;
    for (const std::vector<Step>& part : parts)
        steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

int OpenRow(OpenAnswer answer)
{
    return static_cast<int>(std::find(std::begin(kOpenAnswers), std::end(kOpenAnswers), answer) -
                            std::begin(kOpenAnswers));
}

int SaveRow(Answer answer)
{
    return static_cast<int>(std::find(std::begin(kSaveAnswers), std::end(kSaveAnswers), answer) -
                            std::begin(kSaveAnswers));
}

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
    {"about_over_a_box_being_typed_runs_its_rules_only_once_it_is_left",
     {{Act::ClickTab, 1, {}},
      {Act::ClickWinning, 0, {}},
      {Act::Type, 0, "5"},
      {Act::Type, 0, "0"},
      {Act::About, kTab, {}},
      {Act::Key, kTab, {}}}},
    {"a_save_failing_part_way_keeps_the_file_saved_before",
     {{Act::ClickGenerate, 0, {}},
      {Act::Save, SaveRow(Answer::Name), {}},
      {Act::New, 0, {}},
      {Act::ClickGenerate, 0, {}},
      {Act::Save, SaveRow(Answer::WriteFailsPartWay), {}},
      {Act::Save, SaveRow(Answer::OtherName), {}}}},
    {"a_saved_file_opened_after_new_is_searched_and_saved_again",
     Joined({{{Act::Open, OpenRow(OpenAnswer::Saved), {}},
              {Act::ClickGenerate, 0, {}},
              {Act::Save, SaveRow(Answer::Name), {}},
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
              {Act::Save, SaveRow(Answer::OtherName), {}},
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

class FixedUse : public WindowUse, public ::testing::WithParamInterface<FixedRun> {};

TEST_P(FixedUse, KeepsEveryPromiseAfterEveryStep)
{
    ASSERT_NO_FATAL_FAILURE(Start(1));
    Run(GetParam().steps, std::string("fixed run ") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, FixedUse, ::testing::ValuesIn(kFixedRuns), test::CaseName);

}  // namespace
}  // namespace lotto
