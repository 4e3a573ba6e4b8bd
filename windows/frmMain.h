// SPDX-License-Identifier: MIT
#pragma once

// The program in layers. engine/ holds the logic and knows no windows: the
// set generator with its table, the rules of the winning boxes, the match
// search, the prize tiers, the print layout and the sets file. platform/
// holds the services the engine and the windows call: a random source and
// text conversions in plain C++, and on Qt the twip placement, fonts, tab
// container, message box, save dialog, printer, modal display and program
// end. windows/ holds this main window, the About, Help and Prizes windows
// and the sets' printout.
//
// Data flows one way through each command: "Generate!" runs the generator,
// whose table the window keeps and whose lines go into the list; a selected
// line puts its set into the six boxes; the winning boxes' texts go through
// the entry rules as the user leaves each box and, with the table, into the
// search, whose report and summary the window shows; Save hands the list's
// lines to the sets file writer and shows a message only when it fails; Open
// has the sets file reader fill the table from a file, whose lines then go
// into the list as a run's would, or shows why the file gives no sets; Check
// Prizes reads the winning boxes' texts as a draw, has the engine rank the
// table's sets by prize tier and shows the ranking in a window of its own;
// Print has the engine lay the table out for the chosen paper and the printer
// print it; Copy puts the bytes Save would write on the clipboard.

#include "FormServices.h"
#include "SetGenerator.h"
#include "WinningBoxes.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QMenu;

namespace lotto {

class frmAbout;
class frmHelp;
class frmPrizes;
class GeneratePage;
class MatchPage;
class TabContainer;

// Top-left corner of the client area on the screen, in twips.
inline constexpr int kMainWindowLeftTwips = 5280;
inline constexpr int kMainWindowTopTwips = 1815;

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(FormServices services, QWidget* parent = nullptr);
    ~frmMain() override;

    const SetGenerator& Generator() const { return generator_; }
    const WinningBoxes& Winning() const { return winningBoxes_; }

    // Reads the sets file at `fileName` into the window as Open does with
    // the name confirmed in its dialog, refusal messages included.
    void OpenSetsFile(const QString& fileName);

private:
    void CreatePages();
    void CreateMenus();
    QAction* AddMenuEntry(QMenu* menu, const QString& name, const QString& caption,
                          const QKeySequence& shortcut, void (frmMain::*handler)());
    void SetTabOrder();
    void PlaceWindow();

    void Load();
    void RunGeneration();
    void ShowSelectedSet(int listIndex);
    void NewSets();
    void OpenSets();
    void ShowOpenedSets(const SetTable& sets);
    void SaveSets();
    void ExportSets();
    void PrintSets();
    QStringList PrintHeading() const;
    void CopySets();
    // The name confirmed in the save dialog, or the empty text on cancel.
    QString AskForSaveName(const QString& filter);
    void ExitProgram();
    void KeepTypedText(std::size_t index, const QString& text);
    void RunEntryRules(std::size_t index);
    void RunSearch();
    void CheckPrizes();
    void ShowAbout();
    void ShowHelp();
    template <typename Window, typename... Arguments>
    void ShowOwned(std::unique_ptr<Window>& window, const Arguments&... arguments);

    // Generated: the list holds a run's sets. Otherwise it is empty (Initial and After New).
    void SetCommandState(bool generated);

    FormServices services_;
    SetGenerator generator_;
    // The winning boxes' texts and locks; the boxes on screen mirror them.
    WinningBoxes winningBoxes_;
    // The file the sets last came from or went to in this run (where the next
    // Open starts, and what a printout names), and whether
    // the sets listed now are the ones in it (a new run's are not).
    QString lastSetsFile_;
    bool listInLastSetsFile_ = false;

    TabContainer* SSTab1 = nullptr;
    GeneratePage* generatePage_ = nullptr;
    MatchPage* matchPage_ = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuPrizes = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuExport = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuLotto = nullptr;
    QAction* mnuHelp = nullptr;

    // Each exists only while it is shown.
    std::unique_ptr<frmAbout> about_;
    std::unique_ptr<frmHelp> help_;
    std::unique_ptr<frmPrizes> prizes_;
};

}  // namespace lotto
