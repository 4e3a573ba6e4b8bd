// SPDX-License-Identifier: MIT
#pragma once

#include "CommonDialog.h"
#include "MessageBoxService.h"
#include "PrizeTiers.h"
#include "TicketLines.h"
#include "WinningBoxes.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSettings;
class QTableView;

namespace lotto {

class TicketResults;

// What the tickets window takes from the main window and from outside.
struct TicketsSources {
    MessageBoxService& messages;
    CommonDialog& cmDiag;
    // Where the game chosen here or in Check Prizes is kept, and the window's place.
    QSettings& settings;
    // Where the tickets box's text is kept between runs.
    std::filesystem::path keptFile;
    // The texts of the main window's winning boxes as they stand.
    std::function<WinningTexts()> matchTexts;
    // The lines of the main window's list.
    std::function<QStringList()> listedSets;
};

// The player's own lines, typed, pasted or opened, checked against a draw:
// one row per line with what it holds of the draw and what it wins. Not
// modal; closing it hides it, and the main window shows the same one again.
class frmTickets : public QDialog {
    Q_OBJECT

public:
    explicit frmTickets(TicketsSources sources, QWidget* parent = nullptr);
    ~frmTickets() override;

    // The draw boxes take the main window's winning boxes if they hold a draw.
    void TakeMatchDraw();
    // "Listed sets" works while the main window's list holds a run.
    void EnableListedSets(bool enabled);

    void done(int result) override;

protected:
    // Shown or activated, it shows the game last chosen, here or in Check Prizes.
    bool event(QEvent* event) override;

private:
    void CreateControls();
    void LayOutControls();
    void NameControls();
    void ConnectControls();

    void OpenTickets();
    void PutListedSets();
    void CheckTickets();
    void ChooseGame();
    void ShowResult();
    void CopyResults();
    void ShowNoResult();
    void ReadKeptText();
    void KeepText(const QString& text);
    void SaveForNextTime();

    TicketsSources sources_;
    // False while the kept file could not be read: it is not overwritten
    // with the empty box until the player checks.
    bool keepAllowed_ = true;
    // What the result shows: the tickets last checked and their draw.
    std::vector<Ticket> checked_;
    std::optional<DrawnNumbers> checkedDraw_;
    // Where the last file opened here lies.
    QString lastFolder_;

    QPlainTextEdit* txtTickets = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdListed = nullptr;
    QComboBox* cboGame = nullptr;
    std::array<QLineEdit*, kWinningBoxCount> txtDraw{};
    QPushButton* cmdFromMatch = nullptr;
    QPushButton* cmdCheck = nullptr;
    QTableView* tblResults = nullptr;
    TicketResults* results_ = nullptr;
    QLabel* lblWinning = nullptr;
    QPlainTextEdit* txtRefused = nullptr;
    QLabel* lblKept = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace lotto
