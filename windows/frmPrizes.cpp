// SPDX-License-Identifier: MIT
#include "frmPrizes.h"

#include "ChosenGame.h"
#include "DialogAccessibility.h"
#include "FixedWindow.h"
#include "FormControls.h"
#include "FormFonts.h"
#include "GameList.h"
#include "GameNames.h"
#include "Twips.h"
#include "WindowIcons.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTextOption>

namespace lotto {
namespace {

// Room for the longest text a ranking can give in any game: all hundred line
// numbers, wherever they fall, wrapped within the box.
constexpr int kClientWidth = 7440;
constexpr int kMargin = 120;
constexpr int kGameTop = kMargin;
constexpr int kGameHeight = 405;
constexpr int kGameLabelWidth = 780;
constexpr int kGameListLeft = kMargin + kGameLabelWidth + kMargin;
constexpr int kTextTop = kGameTop + kGameHeight + kMargin;
constexpr int kTextHeight = 4815;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 495;
constexpr int kClientHeight = kTextTop + kTextHeight + kMargin + kButtonHeight + kMargin;

QString SetsText(const std::vector<std::size_t>& indices)
{
    if (indices.empty())
        //: No set of the list reaches this prize tier.
        return frmPrizes::tr("none");
    QStringList lines;
    for (std::size_t index : indices)
        lines << QString::number(index + 1);
    if (indices.size() == 1)
        //: %1: the line of the list that holds the set.
        return frmPrizes::tr("1 set, line %1").arg(lines.front());
    //: %1: how many sets, at least 2; %2: their lines in the list, as "4, 17, 62".
    return frmPrizes::tr("%1 sets, lines %2")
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
        frmPrizes::tr("Game: %1").arg(GameCaption(ranking.game)),
        //: %1: the six drawn numbers, as "3 11 19 27 38 45"; %2: the bonus number.
        frmPrizes::tr("Draw: %1 + bonus %2").arg(drawn.join(QLatin1Char(' '))).arg(draw.bonus)};
    const std::span<const PrizeTier> tiers = TiersOf(ranking.game);
    for (std::size_t t = 0; t < tiers.size(); ++t)
        //: %1: a prize tier, as "5 numbers + bonus"; %2: the sets that reach it.
        lines << frmPrizes::tr("%1: %2").arg(TierName(tiers[t]), SetsText(ranking.sets[t]));
    lines << frmPrizes::tr("Winning sets: %1 of %2").arg(ranking.Winning()).arg(kSetCount);
    return lines.join(QLatin1Char('\n'));
}

frmPrizes::frmPrizes(const DrawnNumbers& draw, const SetTable& sets, QSettings* settings,
                     QWidget* parent)
    : QDialog(parent), draw_(draw), sets_(sets), settings_(*settings)
{
    setObjectName(QStringLiteral("frmPrizes"));
    MakeFixedWindow(*this, tr("Prizes"), kClientWidth, kClientHeight);
    AnnounceAsDialog(*this);
    setWindowIcon(ProgramIcon());
    setFont(FormFont(kSansSerifFace, 12));

    CreateControls();
    NameControls();
    ShowGame(*cboGame, ReadChosenGame(settings_));
    ShowRanking();
    ConnectControls();
}

void frmPrizes::CreateControls()
{
    // Created in tab order: the list, the text, then "Close", so Shift+Tab
    // from "Close" reaches the text.
    lblGame =
        CreateLabel(this, QStringLiteral("lblGame"), tr("Game:"), Qt::AlignLeft | Qt::AlignVCenter,
                    kMargin, kGameTop, kGameLabelWidth, kGameHeight);
    cboGame = CreateGameList(this);
    PlaceByTwips(*cboGame, kGameListLeft, kGameTop, kClientWidth - kMargin - kGameListLeft,
                 kGameHeight);
    lblGame->setBuddy(cboGame);

    txtPrizes = new QPlainTextEdit(this);
    txtPrizes->setObjectName(QStringLiteral("txtPrizes"));
    txtPrizes->setFont(FormFont(kVerdanaFace, 9.75));
    txtPrizes->setReadOnly(true);
    txtPrizes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtPrizes->setTabChangesFocus(true);
    txtPrizes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A line number is never split across two lines.
    txtPrizes->setWordWrapMode(QTextOption::WordWrap);
    PlaceByTwips(*txtPrizes, kMargin, kTextTop, kClientWidth - 2 * kMargin, kTextHeight);

    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Enter anywhere in the window presses it, as Escape closes the window.
    cmdClose->setDefault(true);
    PlaceByTwips(*cmdClose, kClientWidth - kMargin - kButtonWidth,
                 kClientHeight - kMargin - kButtonHeight, kButtonWidth, kButtonHeight);
    cmdClose->setFocus(Qt::OtherFocusReason);
}

void frmPrizes::NameControls()
{
    txtPrizes->setAccessibleName(tr("Prizes"));
    txtPrizes->setAccessibleDescription(
        tr("What each set wins against the draw, by the lines of the list"));
}

void frmPrizes::ConnectControls()
{
    connect(cboGame, &QComboBox::currentIndexChanged, this, &frmPrizes::ChooseGame);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void frmPrizes::ShowRanking()
{
    const Game game = GameAt(*cboGame);
    txtPrizes->setPlainText(PrizesText(draw_, RankSets(sets_, draw_, game)));
}

void frmPrizes::ChooseGame()
{
    ShowRanking();
    WriteChosenGame(settings_, GameAt(*cboGame));
}

}  // namespace lotto
