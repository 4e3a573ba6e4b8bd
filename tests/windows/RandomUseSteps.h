// SPDX-License-Identifier: MIT
#pragma once

// The steps of the random-use runs: what a user may do to the main window,
// the script a seed makes of them, and how each step reaches the window.

#include "WindowDoubles.h"

#include <QKeyCombination>
#include <QPoint>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace lotto::random_use {

struct Seen;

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
    Prizes,  // arg: 0 for Ctrl+K, 1 for the menu entry; text: the key of the game
             // then chosen in the window's list by its keys, or empty for none
    // arg: a row of kTicketTexts typed into Check Tickets, times 2 if "From
    // Match numbers" is pressed before Check, times 2 if the menu entry opens it
    // rather than Ctrl+T
    Tickets,
};

struct Step {
    Act act;
    int arg = 0;
    std::string text;
};

inline constexpr QKeyCombination kKeys[] = {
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

// What the scripted save dialog answers.
enum class SaveAnswer { Name, OtherName, Cancel, MissingFolder, FolderAsName, WriteFailsPartWay };

inline constexpr SaveAnswer kSaveAnswers[] = {SaveAnswer::Name,
                                              SaveAnswer::Name,
                                              SaveAnswer::OtherName,
                                              SaveAnswer::Cancel,
                                              SaveAnswer::MissingFolder,
                                              SaveAnswer::FolderAsName,
                                              SaveAnswer::WriteFailsPartWay};

// What the scripted open dialog answers: the files the saves write (which
// may not be there yet), two files that are no sets files, none, or a folder.
enum class OpenAnswer { Saved, OtherSaved, TooFewSets, WrongLine, Cancel, Folder };

inline constexpr OpenAnswer kOpenAnswers[] = {
    OpenAnswer::Saved,     OpenAnswer::Saved,  OpenAnswer::OtherSaved, OpenAnswer::TooFewSets,
    OpenAnswer::WrongLine, OpenAnswer::Cancel, OpenAnswer::Folder};

// What a player types into Check Tickets: good lines, refused ones, notes, nothing.
inline constexpr const char* kTicketTexts[] = {
    "3 12 19 27 33 41\n7-12-23-31-40-45",
    "# syndicate\n\n1 2 3 4 5 50\n01,02,03,04,05,06\n7 7 8 9 10 11",
    "",
    "1 2 3 4 5\n45 40 31 23 12 7 3",
};

// The names, inside the run's folder, that the dialogs answer; empty for a cancel.
QString NameOf(SaveAnswer answer);
QString NameOf(OpenAnswer answer);

int KeyRow(QKeyCombination key);
int SaveRow(SaveAnswer answer);
int OpenRow(OpenAnswer answer);

// A step in the form a fixed run is written in, so a failing run can be kept as one.
std::string Described(const Step& step);

// The steps of one run follow from its seed alone, whatever the window does.
std::vector<Step> StepsFor(unsigned seed, std::size_t count);
// The fractions the generator draws in a run: many runs' worth, from the seed.
std::vector<float> FractionsFor(unsigned seed);

// Box after box from the first: a click, Ctrl+A, the number, Tab.
std::vector<Step> EnterNumbers(std::initializer_list<const char*> numbers);
std::vector<Step> Joined(std::initializer_list<std::vector<Step>> parts);

// What a step met that the main window does not show once it is over.
struct StepEvents {
    // What the Prizes window showed, if it opened.
    std::optional<QString> prizesText;
    // What it showed once the step's game was chosen in its list, if one was.
    std::optional<QString> chosenText;
    // Set by a step that opens About when the main window took input while
    // About was open, or About did not wait.
    std::optional<std::string> whileAbout;
    // What Check Tickets showed, if it opened.
    struct Tickets {
        bool shownNotModal = false;
        bool hiddenByEscape = false;
        QString text;
        QStringList draw;
        QString game;
        QString winning;
        QString refused;
    };
    std::optional<Tickets> tickets;
};

// Drives each step as the window system delivers it: mouse and keys go to
// the window's handle, the dialogs take the answers the step names.
class StepDriver {
public:
    StepDriver(test::WindowWithDoubles& ui, QString folder);

    // Runs one step; false when its control is not on the page shown, so
    // the user could not reach it and nothing was done.
    bool Do(const Step& step, StepEvents& events);

private:
    void ClickOn(QWidget* widget, QPoint at);
    void Press(QKeyCombination key);
    void TypeText(const QString& text);
    void CheckPrizes(const std::function<void()>& open, const std::string& game,
                     StepEvents& events);
    void CheckTickets(const Step& step, StepEvents& events);
    void InputWhileBlocked(const Step& step, const Seen& before, StepEvents& events);
    QString At(const QString& name) const;

    test::WindowWithDoubles& ui_;
    QString folder_;
};

}  // namespace lotto::random_use
