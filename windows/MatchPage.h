#pragma once

#include <QWidget>

#include <array>
#include <cstddef>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lotto {

inline constexpr std::size_t kWinningBoxCount = 7;

// The "Match numbers" page: seven boxes for the numbers of a real draw (the
// seventh is the bonus), "Search", and the search report with its summary.
class MatchPage : public QWidget {
    Q_OBJECT

public:
    explicit MatchPage(QWidget* parent = nullptr);

    void ClearReport();

    QPushButton* SearchButton() const { return cmdSearch; }
    QPlainTextEdit* Report() const { return txtResults; }
    QLabel* Summary() const { return lblResults; }
    const std::array<QLineEdit*, kWinningBoxCount>& WinningBoxes() const { return txtWinNums; }

signals:
    void searchClicked();

private:
    void CreateControls();

    QLabel* Label1 = nullptr;
    std::array<QLineEdit*, kWinningBoxCount> txtWinNums{};
    QPushButton* cmdSearch = nullptr;
    QLabel* lblResults = nullptr;
    QPlainTextEdit* txtResults = nullptr;
};

}  // namespace lotto
