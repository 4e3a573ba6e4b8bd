// SPDX-License-Identifier: MIT
#pragma once

#include "PrizeTiers.h"

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace lotto {

// The words for a ranking: the draw on the first line, then one line for
// each tier from the highest down with the list lines of its sets, counted
// from 1 as the list shows them, and last how many sets win at all.
QString PrizesText(const DrawnNumbers& draw, const PrizeRanking& ranking);

// What each set of the list wins against a draw, as text the user can
// select and copy; "Close", Enter or Escape closes it.
class frmPrizes : public QDialog {
    Q_OBJECT

public:
    frmPrizes(const DrawnNumbers& draw, const PrizeRanking& ranking, QWidget* parent = nullptr);

private:
    void CreateControls();
    void NameControls();

    QPlainTextEdit* txtPrizes = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace lotto
