// SPDX-License-Identifier: MIT
#pragma once

#include "WinningBoxes.h"

#include <QWidget>

#include <array>
#include <cstddef>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lotto {

class LostFocusLineEdit;
struct SearchResult;

// The words of a search, as the page shows them. The report has a line for
// each listed set, "There were N numbers in set -> S", each ending in a line
// break; S counts the sets from 0, the first line of the list being set 0,
// though the prizes window and the printout count lines from 1.
QString SearchReportText(const SearchResult& result);
// "Search Results: N /100 found!"
QString SearchSummaryText(const SearchResult& result);

// The "Match numbers" page: seven boxes for the numbers of a real draw (the
// seventh is the bonus), "Search", and the search report with its summary.
// The boxes show the main window's WinningBoxes and pass on what the user
// types and when a box is left; the rules live in the engine.
class MatchPage : public QWidget {
    Q_OBJECT

public:
    explicit MatchPage(QWidget* parent = nullptr);

    void ShowWinningBoxes(const WinningBoxes& boxes);
    void ShowSearch(const SearchResult& result);
    void ClearReport();

    void EnableSearch(bool enabled);
    // The page's controls in the order Tab visits them: the six winning
    // boxes, "Search", the report, and last the bonus box.
    QList<QWidget*> TabOrder() const;

signals:
    void searchClicked();
    // The user changed the text of box `index` by typing, pasting or deleting.
    void winningBoxTyped(std::size_t index, const QString& text);
    // The focus left box `index` for another control of the window.
    void winningBoxLeft(std::size_t index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void NameControls();
    void SetFonts();

    // "Bonus", the bonus box's caption.
    QLabel* Label1 = nullptr;
    std::array<LostFocusLineEdit*, kWinningBoxCount> txtWinNums{};
    QPushButton* cmdSearch = nullptr;
    QLabel* lblResults = nullptr;
    QPlainTextEdit* txtResults = nullptr;
    bool fontsSet_ = false;
};

}  // namespace lotto
