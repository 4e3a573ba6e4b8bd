// SPDX-License-Identifier: MIT
#include "RandomUseSteps.h"

#include "FileSizeLimit.h"
#include "ModalWindows.h"
#include "PrizeTiers.h"
#include "RandomUseModel.h"
#include "SweepTexts.h"
#include "WinningBoxes.h"
#include "frmPrizes.h"
#include "frmTickets.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <random>
#include <sstream>

namespace lotto::random_use {
namespace {

const char* const kActNames[] = {"ClickGenerate", "ClickSearch", "ClickList", "ClickTab",
                                 "ClickWinning",  "ClickReport", "Key",       "Type",
                                 "Paste",         "New",         "Save",      "About",
                                 "Open",          "Prizes",      "Tickets"};

template <typename T, std::size_t N>
int RowOf(const T (&rows)[N], T value)
{
    return static_cast<int>(std::find(std::begin(rows), std::end(rows), value) - std::begin(rows));
}

}  // namespace

QString NameOf(SaveAnswer answer)
{
    switch (answer) {
    case SaveAnswer::Name:
    case SaveAnswer::WriteFailsPartWay: return QStringLiteral("sets.txt");
    case SaveAnswer::OtherName: return QStringLiteral("other sets.txt");
    case SaveAnswer::Cancel: return {};
    case SaveAnswer::MissingFolder: return QStringLiteral("no/such/folder/sets.txt");
    case SaveAnswer::FolderAsName: return QStringLiteral("folder");
    }
    return {};
}

QString NameOf(OpenAnswer answer)
{
    switch (answer) {
    case OpenAnswer::Saved: return NameOf(SaveAnswer::Name);
    case OpenAnswer::OtherSaved: return NameOf(SaveAnswer::OtherName);
    case OpenAnswer::TooFewSets: return QStringLiteral("too few.txt");
    case OpenAnswer::WrongLine: return QStringLiteral("wrong line.txt");
    case OpenAnswer::Cancel: return {};
    case OpenAnswer::Folder: return QStringLiteral("folder");
    }
    return {};
}

int KeyRow(QKeyCombination key)
{
    return RowOf(kKeys, key);
}

int SaveRow(SaveAnswer answer)
{
    return RowOf(kSaveAnswers, answer);
}

int OpenRow(OpenAnswer answer)
{
    return RowOf(kOpenAnswers, answer);
}

std::string Described(const Step& step)
{
    std::ostringstream out;
    out << "{Act::" << kActNames[static_cast<int>(step.act)] << ", " << step.arg << ", "
        << test::Escaped(step.text) << "}";
    if (step.act == Act::Key || step.act == Act::About)
        out << " /* " << QKeySequence(kKeys[step.arg]).toString().toStdString() << " */";
    return out.str();
}

std::vector<Step> StepsFor(unsigned seed, std::size_t count)
{
    static const std::vector<std::string> characters = test::SweepCharacters();
    static const std::vector<std::string> texts = test::SweepTexts();
    const char* const longer[] = {"1234", " 7 ", "49", "-5", "12\n", "4.", "\t3"};
    std::mt19937 random(seed);
    auto below = [&](std::size_t n) { return static_cast<int>(random() % n); };
    // Mostly a game to choose once the Prizes window is open.
    auto gameToChoose = [&] {
        return below(3) == 0
                   ? std::string()
                   : std::string(GameKey(kGames[static_cast<std::size_t>(below(kGames.size()))]));
    };
    // How often each action comes, in the order of Act; the last weight is
    // for a number entered into a box: a click on it, digits and Tab.
    const int weights[] = {5, 10, 8, 5, 6, 3, 16, 8, 4, 1, 4, 1, 3, 4, 3, 30};
    int total = 0;
    for (int w : weights)
        total += w;

    std::vector<Step> steps;
    // Numbers are mostly entered box after box, as a user fills the page.
    int nextBox = 0;
    while (steps.size() < count) {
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
                steps.push_back({Act::Prizes, below(2), gameToChoose()});
            if (box == static_cast<int>(kBonusBox) && below(3) == 0)
                steps.push_back({Act::Tickets, below(4 * std::size(kTicketTexts)), {}});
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
        case Act::Prizes:
            step.arg = below(2);
            step.text = gameToChoose();
            break;
        case Act::Tickets: step.arg = below(4 * std::size(kTicketTexts)); break;
        default: break;
        }
        steps.push_back(step);
    }
    steps.resize(count);
    return steps;
}

std::vector<float> FractionsFor(unsigned seed)
{
    std::mt19937 random(seed ^ 0x5EEDu);
    std::vector<float> fractions(40000);
    for (float& f : fractions)
        f = static_cast<float>(random() >> 8) / 16777216.0f;
    return fractions;
}

std::vector<Step> EnterNumbers(std::initializer_list<const char*> numbers)
{
    std::vector<Step> steps;
    int box = 0;
    for (const char* number : numbers) {
        steps.push_back({Act::ClickWinning, box++, {}});
        steps.push_back({Act::Key, KeyRow(Qt::CTRL | Qt::Key_A), {}});
        steps.push_back({Act::Type, 0, number});
        steps.push_back({Act::Key, KeyRow(QKeyCombination(Qt::Key_Tab)), {}});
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

StepDriver::StepDriver(test::WindowWithDoubles& ui, QString folder)
    : ui_(ui), folder_(std::move(folder))
{
}

void StepDriver::ClickOn(QWidget* widget, QPoint at)
{
    QTest::mouseClick(ui_.window->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(ui_.window.get(), at));
}

void StepDriver::Press(QKeyCombination key)
{
    QTest::keyClick(ui_.window->windowHandle(), key.key(), key.keyboardModifiers());
}

void StepDriver::TypeText(const QString& text)
{
    QTest::sendKeyEvent(QTest::Click, ui_.window->windowHandle(), Qt::Key_unknown, text,
                        Qt::NoModifier);
}

QString StepDriver::At(const QString& name) const
{
    return QDir(folder_).filePath(name);
}

// Runs `open`, which may open the Prizes window; reads its text, chooses
// the game named (if any) as a user does, from "Close" by Tab and the list's
// keys, reads the text again and closes the window. Keys reach the window
// system first, so the window may come a little after the key.
void StepDriver::CheckPrizes(const std::function<void()>& open, const std::string& game,
                             StepEvents& events)
{
    bool shown = false;
    {
        QObject context;
        test::WhenModalShown<frmPrizes>(&context, [&](frmPrizes& window) {
            shown = true;
            auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("txtPrizes"));
            events.prizesText = box ? box->toPlainText() : QString();
            if (const std::optional<Game> chosen = GameOfKey(game); chosen && box) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* list = QApplication::focusWidget();
                QTest::keyClick(list, Qt::Key_Home);
                for (std::size_t g = 0; kGames[g] != *chosen; ++g)
                    QTest::keyClick(list, Qt::Key_Down);
                events.chosenText =
                    QApplication::focusWidget() == list && qobject_cast<QComboBox*>(list)
                        ? box->toPlainText()
                        : QStringLiteral("the focus left the game list");
            }
            window.close();
        });
        open();
    }
    if (shown)
        QApplication::setActiveWindow(ui_.window.get());
}

// Opens Check Tickets, types the step's lines over what the box held,
// checks them and closes the window with Escape, noting what it showed.
void StepDriver::CheckTickets(const Step& step, StepEvents& events)
{
    const std::size_t row = static_cast<std::size_t>(step.arg) % std::size(kTicketTexts);
    const bool fromMatch = step.arg / std::size(kTicketTexts) % 2 == 1;
    const bool byMenu = step.arg / std::size(kTicketTexts) / 2 == 1;
    if (byMenu)
        ui_.Action("mnuTickets")->trigger();
    else
        Press(Qt::CTRL | Qt::Key_T);
    auto* window = ui_.window->findChild<frmTickets*>();
    StepEvents::Tickets seen;
    seen.shownNotModal =
        window && window->isVisible() && QApplication::activeModalWidget() == nullptr;
    events.tickets = seen;
    if (!seen.shownNotModal)
        return;
    // The window system activates it a little after it is shown.
    static_cast<void>(QTest::qWaitForWindowActive(window));
    auto* box = window->findChild<QPlainTextEdit*>(QStringLiteral("txtTickets"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    const QStringList lines = QString::fromLatin1(kTicketTexts[row]).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines[i]);
    }
    seen.text = box->toPlainText();
    seen.game = window->findChild<QComboBox*>(QStringLiteral("cboGame"))->currentText();
    if (fromMatch)
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdFromMatch")),
                          Qt::LeftButton);
    for (std::size_t k = 0; k < kWinningBoxCount; ++k)
        seen.draw << window->findChild<QLineEdit*>(QStringLiteral("txtDraw(%1)").arg(k))->text();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdCheck")), Qt::LeftButton);
    seen.winning = window->findChild<QLabel*>(QStringLiteral("lblWinning"))->text();
    seen.refused = window->findChild<QPlainTextEdit*>(QStringLiteral("txtRefused"))->toPlainText();
    QTest::keyClick(box, Qt::Key_Escape);
    seen.hiddenByEscape = !window->isVisible();
    events.tickets = seen;
    // The window manager gives the activation back to the main window.
    QApplication::processEvents();
    QApplication::setActiveWindow(ui_.window.get());
    static_cast<void>(QTest::qWaitForWindowActive(ui_.window.get()));
}

// Keys, a click and typing on the main window while About blocks it.
void StepDriver::InputWhileBlocked(const Step& step, const Seen& before, StepEvents& events)
{
    Press(kKeys[step.arg]);
    ClickOn(ui_.cmdGen(), ui_.cmdGen()->rect().center());
    Press(Qt::CTRL | Qt::Key_N);
    TypeText(QStringLiteral("7"));
    const Seen during = Look(ui_);
    if (during.lines != before.lines || during.boxTexts != before.boxTexts ||
        during.page != before.page || during.focus != before.focus)
        events.whileAbout = "input reached the main window while About was open";
}

bool StepDriver::Do(const Step& step, StepEvents& events)
{
    QApplication::clipboard()->clear();
    switch (step.act) {
    case Act::ClickGenerate:
    case Act::ClickSearch: {
        QPushButton* button = step.act == Act::ClickGenerate ? ui_.cmdGen() : ui_.cmdSearch();
        if (!button->isVisible())
            return false;
        ClickOn(button, button->rect().center());
        return true;
    }
    case Act::ClickList: {
        if (!ui_.lstNums()->isVisible())
            return false;
        QWidget* viewport = ui_.lstNums()->viewport();
        ClickOn(viewport, QPoint(viewport->width() / 2, step.arg % viewport->height()));
        return true;
    }
    case Act::ClickTab: {
        QTabBar* strip = ui_.SSTab1()->Strip();
        ClickOn(strip, strip->tabRect(step.arg).center());
        return true;
    }
    case Act::ClickWinning: {
        QLineEdit* box = ui_.Box("txtWinNums", static_cast<std::size_t>(step.arg));
        if (!box->isVisible())
            return false;
        ClickOn(box, box->rect().center());
        return true;
    }
    case Act::ClickReport: {
        QPlainTextEdit* report = ui_.txtResults();
        if (!report->isVisible())
            return false;
        ClickOn(report->viewport(), report->viewport()->rect().center());
        return true;
    }
    case Act::Key:
        if (kKeys[step.arg] == (Qt::CTRL | Qt::Key_K))
            CheckPrizes([&] { Press(kKeys[step.arg]); }, {}, events);
        else
            Press(kKeys[step.arg]);
        return true;
    case Act::Prizes:
        if (step.arg == 0)
            CheckPrizes([this] { Press(Qt::CTRL | Qt::Key_K); }, step.text, events);
        else
            CheckPrizes([this] { ui_.Action("mnuPrizes")->trigger(); }, step.text, events);
        return true;
    case Act::Tickets: CheckTickets(step, events); return true;
    case Act::Type: TypeText(QString::fromUtf8(step.text)); return true;
    case Act::Paste:
        QApplication::clipboard()->setText(QString::fromUtf8(step.text));
        Press(Qt::CTRL | Qt::Key_V);
        return true;
    case Act::New: Press(Qt::CTRL | Qt::Key_N); return true;
    case Act::Save: {
        const SaveAnswer answer = kSaveAnswers[step.arg];
        const QString name = NameOf(answer);
        ui_.cmDiag.answers = {name.isEmpty() ? QString() : At(name)};
        std::optional<test::FileSizeLimit> limit;
        if (answer == SaveAnswer::WriteFailsPartWay)
            limit.emplace(1000);
        Press(Qt::CTRL | Qt::Key_S);
        limit.reset();
        ui_.cmDiag.answers.clear();
        return true;
    }
    case Act::Open: {
        const QString name = NameOf(kOpenAnswers[step.arg]);
        ui_.cmDiag.answers = {name.isEmpty() ? QString() : At(name)};
        Press(Qt::CTRL | Qt::Key_O);
        ui_.cmDiag.answers.clear();
        return true;
    }
    case Act::About: {
        const Seen before = Look(ui_);
        const bool shown =
            test::WhileModal([this] { ui_.Action("mnuLotto")->trigger(); },
                             [&](QWidget&) { InputWhileBlocked(step, before, events); });
        if (!shown)
            events.whileAbout = "About did not wait for its window to close";
        // The window manager gives the activation back to the main window.
        QApplication::setActiveWindow(ui_.window.get());
        return true;
    }
    }
    return true;
}

}  // namespace lotto::random_use
