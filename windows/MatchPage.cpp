// SPDX-License-Identifier: MIT
#include "MatchPage.h"

#include "FormControls.h"
#include "FormFonts.h"
#include "LostFocusLineEdit.h"
#include "MatchSearch.h"
#include "NumberBox.h"
#include "ReadOnlyAccessibility.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lotto {

QString SearchReportText(const SearchResult& result)
{
    // LF is the line break a plain-text document is documented to take, so
    // the box gets one line per listed set.
    QString report;
    for (const ListedSet& listed : result.listed)
        //: One line of the search report. %1: how many numbers the set shares
        //: with the draw, 3 to 7; %2: the set's line in the list, counted from 0.
        report += MatchPage::tr("There were %1 numbers in set -> %2")
                      .arg(listed.matches)
                      .arg(listed.set) +
                  QLatin1Char('\n');
    return report;
}

QString SearchSummaryText(const SearchResult& result)
{
    //: %1: how many sets the search found; %2: how many sets there are.
    return MatchPage::tr("Search Results: %1 /%2 found!").arg(result.Found()).arg(kSetCount);
}

MatchPage::MatchPage(QWidget* parent) : QWidget(parent)
{
    CreateControls();
    NameControls();
}

void MatchPage::CreateControls()
{
    Label1 = CreateBonusLabel(this, QStringLiteral("Label1"));

    for (std::size_t i = 0; i < txtWinNums.size(); ++i) {
        auto* box = new LostFocusLineEdit(this);
        // The page's font for now; the box's own comes with SetFonts().
        ShapeNumberBox(*box, QStringLiteral("txtWinNums(%1)").arg(i),
                       240 + kNumberBoxStepTwips * static_cast<int>(i), 960, font());
        box->setMaxLength(kWinningBoxMaxLength);
        // A locked box is spoken as read-only, an unlocked one as editable.
        ReportReadOnlyState(*box);
        // The last number and the bonus are black on white on any desktop.
        if (i >= kLastDrawBox)
            ShowOnWhite(*box, Qt::black);
        txtWinNums[i] = box;
        connect(box, &QLineEdit::textEdited, this,
                [this, i](const QString& text) { emit winningBoxTyped(i, text); });
        connect(box, &LostFocusLineEdit::lostFocus, this, [this, i] { emit winningBoxLeft(i); });
    }

    cmdSearch = CreateCommandButton(this, QStringLiteral("cmdSearch"),
                                    //: A button: search the sets for the draw's numbers.
                                    tr("Search"), 3240, 1680, 1095, 495);
    connect(cmdSearch, &QPushButton::clicked, this, &MatchPage::searchClicked);

    lblResults = CreateLabel(this, QStringLiteral("lblResults"), tr("Search Results"),
                             Qt::AlignLeft | Qt::AlignTop, 120, 2160, 3735, 375);

    txtResults = new QPlainTextEdit(this);
    txtResults->setObjectName(QStringLiteral("txtResults"));
    txtResults->setReadOnly(true);
    txtResults->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtResults->setTabChangesFocus(true);
    txtResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResults->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    PlaceByTwips(*txtResults, 120, 2520, 4935, 6135);
}

void MatchPage::showEvent(QShowEvent* event)
{
    // The page is hidden when the window opens, and each face and size
    // loads a font engine through fontconfig: the fonts that only this page
    // uses wait until it is first shown, before anything on it is painted.
    if (!fontsSet_) {
        SetFonts();
        fontsSet_ = true;
    }
    QWidget::showEvent(event);
}

void MatchPage::SetFonts()
{
    const QFont boxFont = FormFont(kSansSerifFace, 12, {.bold = true});
    for (LostFocusLineEdit* box : txtWinNums)
        box->setFont(boxFont);
    lblResults->setFont(FormFont(kSansSerifFace, 12, {.bold = true, .underline = true}));
    txtResults->setFont(FormFont(kSansSerifFace, 9.75));
}

void MatchPage::NameControls()
{
    // What a screen reader speaks for each control. The summary label keeps
    // its caption as its name, so the count of a search is read out with it.
    for (std::size_t i = 0; i + 1 < txtWinNums.size(); ++i) {
        txtWinNums[i]->setAccessibleName(tr("Winning number %1").arg(i + 1));
        txtWinNums[i]->setAccessibleDescription(tr("A drawn number below %1").arg(kFirstRejected));
    }
    //: The name a screen reader speaks for the box of the draw's bonus number.
    txtWinNums.back()->setAccessibleName(tr("Bonus"));
    txtWinNums.back()->setAccessibleDescription(
        tr("The drawn bonus number, below %1").arg(kFirstRejected));
    Label1->setBuddy(txtWinNums.back());
    cmdSearch->setAccessibleDescription(
        tr("Lists the sets that share more than two numbers with the draw"));
    lblResults->setBuddy(txtResults);
    lblResults->setAccessibleDescription(tr("Summary of the last search"));
    txtResults->setAccessibleName(tr("Search report"));
    txtResults->setAccessibleDescription(
        tr("One line for each set with more than two matching numbers"));
}

void MatchPage::ShowWinningBoxes(const WinningBoxes& boxes)
{
    for (std::size_t k = 0; k < kWinningBoxCount; ++k) {
        const QString text = QString::fromStdString(boxes.Text(k));
        // Rewriting an unchanged text would move the cursor and drop the selection.
        if (txtWinNums[k]->text() != text)
            txtWinNums[k]->setText(text);
        txtWinNums[k]->setReadOnly(boxes.Locked(k));
    }
}

void MatchPage::ShowSearch(const SearchResult& result)
{
    txtResults->setPlainText(SearchReportText(result));
    lblResults->setText(SearchSummaryText(result));
}

void MatchPage::EnableSearch(bool enabled)
{
    cmdSearch->setEnabled(enabled);
}

QList<QWidget*> MatchPage::TabOrder() const
{
    QList<QWidget*> order;
    for (std::size_t i = 0; i + 1 < txtWinNums.size(); ++i)
        order.append(txtWinNums[i]);
    order.append(cmdSearch);
    order.append(txtResults);
    order.append(txtWinNums.back());
    return order;
}

void MatchPage::ClearReport()
{
    txtResults->clear();
}

}  // namespace lotto
