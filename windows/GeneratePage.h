// SPDX-License-Identifier: MIT
#pragma once

#include "Number.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lotto {

// The "Generate Numbers" page: the list of generated sets, the six boxes that
// show the selected set (the sixth, the bonus, in red) and "Generate!".
// It shows what it is given and reports clicks; the main window decides.
class GeneratePage : public QWidget {
    Q_OBJECT

public:
    explicit GeneratePage(QWidget* parent = nullptr);

    void AddLines(const std::vector<std::string>& lines);
    void ClearLines();
    // The texts of the list's lines, in list order.
    std::vector<std::string> Lines() const;
    void ShowSet(const Set& set);
    void ClearNumbers();

    void EnableGenerate(bool enabled);
    // The page's controls in the order Tab visits them: the list, the six
    // boxes from the bonus back to the first, "Generate!".
    QList<QWidget*> TabOrder() const;

signals:
    void generateClicked();
    // Each time the user selects a line, by mouse or by keyboard.
    void lineSelected(int listIndex);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateControls();
    void NameControls();
    // Both run once, after the first paint or when first needed.
    void FitLines();
    void SetBoxFonts();
    // The position of the selected line, or -1 when none is selected.
    int ListIndex() const;

    // "Bonus", the bonus box's caption.
    QLabel* Label2 = nullptr;
    std::array<QLineEdit*, kNumbersPerSet> textNums{};
    QListWidget* lstNums = nullptr;
    QPushButton* cmdGen = nullptr;
    bool firstPaintDone_ = false;
    bool linesFitted_ = false;
    bool boxFontsSet_ = false;
};

}  // namespace lotto
