// SPDX-License-Identifier: MIT
#pragma once

#include "PrizeTiers.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSettings;

namespace lotto {

// The words for a ranking: the game and the draw on the first two lines,
// then one line for each of the game's tiers from the highest down with the
// list lines of its sets, counted from 1 as the list shows them, and last
// how many sets win at all.
QString PrizesText(const DrawnNumbers& draw, const PrizeRanking& ranking);

// What each set of the list wins against a draw in the game chosen at its
// top, as text the user can select and copy; "Close", Enter or Escape
// closes it. It opens with the game last chosen in `settings`, which outlive
// the window, and keeps each new choice there.
class frmPrizes : public QDialog {
    Q_OBJECT

public:
    frmPrizes(const DrawnNumbers& draw, const SetTable& sets, QSettings* settings,
              QWidget* parent = nullptr);

private:
    void CreateControls();
    void NameControls();
    void ConnectControls();
    void ShowRanking();
    void ChooseGame();

    DrawnNumbers draw_;
    SetTable sets_;
    QSettings& settings_;

    QLabel* lblGame = nullptr;
    QComboBox* cboGame = nullptr;
    QPlainTextEdit* txtPrizes = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace lotto
