// SPDX-License-Identifier: MIT
#pragma once

// The main window: its two pages, its File and About menus, and the
// handlers behind them. The window keeps the generator with its table and
// the winning boxes, and calls the engine for the logic. Where the window
// sits among the layers, and how each command flows through them, is told
// in docs/architecture.md.

#include "FormServices.h"
#include "MenuCommands.h"
#include "SetGenerator.h"
#include "WinningBoxes.h"

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>

class QAction;
class QMenu;

namespace lotto {

class frmAbout;
class frmHelp;
class frmPrizes;
class frmTickets;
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
    // The same for a path as the system names it, which may be no text: a
    // name on a Linux command line need not be UTF-8.
    void OpenSetsFile(const std::filesystem::path& path);

private:
    void CreatePages();
    void CreateMenus();
    using MenuHandler = void (frmMain::*)();
    // The handler behind a row of kMenuCommands.
    static MenuHandler Handler(std::string_view name);
    void SetTabOrder();
    void PlaceWindow();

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
    // Sets up the file dialog and shows it by `show` (ShowOpen or ShowSave):
    // the name the user confirmed, or the empty text on cancel.
    QString AskForFileName(void (CommonDialog::*show)(QWidget*), const QString& filter,
                           int filterIndex = 1, const QString& folder = {},
                           const QString& name = {});
    void ExitProgram();
    void KeepTypedText(std::size_t index, const QString& text);
    void RunEntryRules(std::size_t index);
    void RunSearch();
    void CheckPrizes();
    void CheckTickets();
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
    // The menu commands' actions, row by row of kMenuCommands.
    std::array<QAction*, kMenuCommands.size()> menuActions_{};
    // The command state last set: whether the list holds a run's sets.
    bool generated_ = false;

    // Each exists only while it is shown.
    std::unique_ptr<frmAbout> about_;
    std::unique_ptr<frmHelp> help_;
    std::unique_ptr<frmPrizes> prizes_;
    // Not modal: made when first asked for, hidden when closed, kept for the run.
    std::unique_ptr<frmTickets> tickets_;
};

}  // namespace lotto
