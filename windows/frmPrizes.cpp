// SPDX-License-Identifier: MIT
#include "frmPrizes.h"

#include "DialogAccessibility.h"
#include "FixedWindow.h"
#include "FormFonts.h"
#include "GameNames.h"
#include "Twips.h"
#include "WindowIcons.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextOption>

namespace lotto {
namespace {

// Room for the longest text a ranking can give: all hundred line numbers,
// wherever they fall, wrapped within the box.
constexpr int kClientWidth = 7440;
constexpr int kTextHeight = 4560;
constexpr int kMargin = 120;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 495;
constexpr int kClientHeight = kMargin + kTextHeight + kMargin + kButtonHeight + kMargin;

QString SetsText(const std::vector<std::size_t>& indices)
{
    if (indices.empty())
        return QStringLiteral("none");
    QStringList lines;
    for (std::size_t index : indices)
        lines << QString::number(index + 1);
    if (indices.size() == 1)
        return QStringLiteral("1 set, line %1").arg(lines.front());
    return QStringLiteral("%1 sets, lines %2")
        .arg(indices.size())
        .arg(lines.join(QStringLiteral(", ")));
}

}  // namespace

QString PrizesText(const DrawnNumbers& draw, const PrizeRanking& ranking)
{
    QStringList drawn;
    for (Number number : draw.numbers)
        drawn << QString::number(number);
    QStringList lines{
        QStringLiteral("Draw: %1 + bonus %2").arg(drawn.join(QLatin1Char(' '))).arg(draw.bonus)};
    const std::span<const PrizeTier> tiers = TiersOf(ranking.game);
    for (std::size_t t = 0; t < tiers.size(); ++t)
        lines << TierName(tiers[t]) + QStringLiteral(": ") + SetsText(ranking.sets[t]);
    lines << QStringLiteral("Winning sets: %1 of %2").arg(ranking.Winning()).arg(kSetCount);
    return lines.join(QLatin1Char('\n'));
}

frmPrizes::frmPrizes(const DrawnNumbers& draw, const PrizeRanking& ranking, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrizes"));
    MakeFixedWindow(*this, QStringLiteral("Prizes"), kClientWidth, kClientHeight);
    AnnounceAsDialog(*this);
    setWindowIcon(ProgramIcon());
    setFont(FormFont(kSansSerifFace, 12));

    CreateControls();
    NameControls();
    txtPrizes->setPlainText(PrizesText(draw, ranking));
}

void frmPrizes::CreateControls()
{
    // Created in tab order: the text first, so Shift+Tab from "Close" reaches it.
    txtPrizes = new QPlainTextEdit(this);
    txtPrizes->setObjectName(QStringLiteral("txtPrizes"));
    txtPrizes->setFont(FormFont(kVerdanaFace, 9.75));
    txtPrizes->setReadOnly(true);
    txtPrizes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtPrizes->setTabChangesFocus(true);
    txtPrizes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A line number is never split across two lines.
    txtPrizes->setWordWrapMode(QTextOption::WordWrap);
    PlaceByTwips(*txtPrizes, kMargin, kMargin, kClientWidth - 2 * kMargin, kTextHeight);

    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Enter anywhere in the window presses it, as Escape closes the window.
    cmdClose->setDefault(true);
    PlaceByTwips(*cmdClose, kClientWidth - kMargin - kButtonWidth,
                 kClientHeight - kMargin - kButtonHeight, kButtonWidth, kButtonHeight);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    cmdClose->setFocus(Qt::OtherFocusReason);
}

void frmPrizes::NameControls()
{
    txtPrizes->setAccessibleName(QStringLiteral("Prizes"));
    txtPrizes->setAccessibleDescription(
        QStringLiteral("What each set wins against the draw, by the lines of the list"));
}

}  // namespace lotto
