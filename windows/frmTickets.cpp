// SPDX-License-Identifier: MIT
#include "frmTickets.h"

#include "ChosenGame.h"
#include "DialogAccessibility.h"
#include "FilesystemPath.h"
#include "FormFonts.h"
#include "GameList.h"
#include "KeptTickets.h"
#include "PrizeTiers.h"
#include "ProgramTranslations.h"
#include "TicketCheck.h"
#include "TicketFile.h"
#include "TicketLines.h"
#include "TicketResults.h"
#include "WindowIcons.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTextCursor>
#include <QVBoxLayout>

#include <variant>

namespace lotto {
namespace {

const QString kGeometryKey = QStringLiteral("tickets/geometry");

QString RefusalText(const TicketRefusal& refusal)
{
    //: Begins the reason a line of tickets was not checked; %1: the line.
    const QString line = frmTickets::tr("line %1: ").arg(refusal.line);
    const QString number = QString::fromStdString(refusal.number);
    switch (refusal.kind) {
    case TicketRefusal::Kind::OutOfRange:
        return line + frmTickets::tr("%1 is not from 1 to %2").arg(number).arg(kHighestNumber);
    case TicketRefusal::Kind::Repeated:
        return line + frmTickets::tr("%1 is there twice").arg(number);
    case TicketRefusal::Kind::WrongCount: break;
    }
    const QString count = refusal.count == 0   ? frmTickets::tr("no numbers")
                          : refusal.count == 1 ? frmTickets::tr("1 number")
                                               : frmTickets::tr("%1 numbers").arg(refusal.count);
    //: %1: how many numbers the line holds, as "5 numbers"; %2: six.
    return line + frmTickets::tr("%1, a ticket has %2").arg(count).arg(kNumbersPerSet);
}

QString OpenRefusalText(TicketFileRefusal refusal)
{
    QString reason;
    switch (refusal) {
    case TicketFileRefusal::Missing: reason = frmTickets::tr("there is no such file"); break;
    case TicketFileRefusal::Folder: reason = frmTickets::tr("it is a folder"); break;
    case TicketFileRefusal::NotPlain: reason = frmTickets::tr("it is not a plain file"); break;
    case TicketFileRefusal::TooLarge:
        reason = frmTickets::tr("it is larger than %1 MiB").arg(kTicketFileMostBytes >> 20);
        break;
    case TicketFileRefusal::NotText: reason = frmTickets::tr("it is not a text file"); break;
    case TicketFileRefusal::NotUtf8: reason = frmTickets::tr("it is not UTF-8 text"); break;
    case TicketFileRefusal::Unreadable: reason = frmTickets::tr("it can't be read"); break;
    }
    //: %1: the reason, as "it is a folder".
    return frmTickets::tr("Can't open that file: %1").arg(reason);
}

// Replaces the box's text as one edit, so that Ctrl+Z brings the old text back.
void ReplaceText(QPlainTextEdit& box, const QString& text)
{
    QTextCursor cursor(box.document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    box.setTextCursor(QTextCursor(box.document()));
}

// Room for two digits and the cursor inside the frame the style draws
// around a box, measured as the style measures a line edit; a width from the
// font alone leaves the text scrolled out of sight under the Windows style.
int DrawBoxWidth(const QLineEdit& box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    const QMargins margins = box.textMargins() + box.contentsMargins();
    const QSize contents(box.fontMetrics().horizontalAdvance(QStringLiteral("000")) +
                             margins.left() + margins.right() + 4,
                         box.fontMetrics().height());
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &box).width();
}

QPushButton* CreateButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

frmTickets::frmTickets(TicketsSources sources, QWidget* parent)
    : QDialog(parent), sources_(std::move(sources))
{
    setObjectName(QStringLiteral("frmTickets"));
    setWindowTitle(tr("Check Tickets"));
    setWindowIcon(ProgramIcon());
    AnnounceAsDialog(*this);
    setSizeGripEnabled(true);

    CreateControls();
    LayOutControls();
    NameControls();
    ConnectControls();
    ShowNoResult();
    ReadKeptText();
    restoreGeometry(sources_.settings.value(kGeometryKey).toByteArray());
    ShowGame(*cboGame, ReadChosenGame(sources_.settings));
}

frmTickets::~frmTickets()
{
    // Open as the program ends: as good as closed.
    if (isVisible())
        SaveForNextTime();
}

void frmTickets::CreateControls()
{
    const QFont text = FormFont(kVerdanaFace, 9.75);
    txtTickets = new QPlainTextEdit(this);
    txtTickets->setObjectName(QStringLiteral("txtTickets"));
    txtTickets->setFont(text);
    txtTickets->setTabChangesFocus(true);
    txtTickets->setLineWrapMode(QPlainTextEdit::NoWrap);
    cmdOpen = CreateButton(this, "cmdOpen", tr("Open..."));
    cmdListed = CreateButton(this, "cmdListed", tr("Listed sets"));
    cmdListed->setEnabled(false);

    cboGame = CreateGameList(this);
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (std::size_t k = 0; k < txtDraw.size(); ++k) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtDraw(%1)").arg(k));
        box->setMaxLength(kWinningBoxMaxLength);
        box->setValidator(digits);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(text);
        box->setFixedWidth(DrawBoxWidth(*box));
        txtDraw[k] = box;
    }
    cmdFromMatch =
        CreateButton(this, "cmdFromMatch",  //: Takes the draw typed on the page "Match numbers".
                     tr("From Match numbers"));
    cmdCheck = CreateButton(this, "cmdCheck", tr("Check"));
    // Enter in a draw box checks; in the tickets box it starts a new line.
    cmdCheck->setDefault(true);

    results_ = new TicketResults(this);
    tblResults = new QTableView(this);
    tblResults->setObjectName(QStringLiteral("tblResults"));
    tblResults->setFont(text);
    tblResults->setModel(results_);
    tblResults->setItemDelegate(new DrawnNumbersDelegate(tblResults));
    tblResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblResults->setTabKeyNavigation(false);
    tblResults->verticalHeader()->hide();
    // Fixed widths from the font: measuring 10,000 rows to fit them would
    // take longer than the check itself.
    const QFontMetrics metrics(text);
    QFont bold = text;
    bold.setBold(true);
    const int digit = QFontMetrics(bold).horizontalAdvance(QLatin1Char('0'));
    QHeaderView* header = tblResults->horizontalHeader();
    header->resizeSection(
        TicketResults::LineColumn,
        metrics.horizontalAdvance(TicketResults::ColumnTitle(TicketResults::LineColumn)) +
            3 * digit);
    // Six numbers of two digits, a space after each.
    header->resizeSection(TicketResults::NumbersColumn,
                          6 * QFontMetrics(bold).horizontalAdvance(QStringLiteral("00 ")) +
                              2 * digit);
    header->resizeSection(
        TicketResults::BonusColumn,
        metrics.horizontalAdvance(TicketResults::ColumnTitle(TicketResults::BonusColumn)) +
            3 * digit);
    header->setStretchLastSection(true);
    tblResults->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);

    lblWinning = new QLabel(this);
    lblWinning->setObjectName(QStringLiteral("lblWinning"));
    txtRefused = new QPlainTextEdit(this);
    txtRefused->setObjectName(QStringLiteral("txtRefused"));
    txtRefused->setFont(text);
    txtRefused->setReadOnly(true);
    txtRefused->setTabChangesFocus(true);
    txtRefused->setMaximumHeight(metrics.lineSpacing() * 4 + 12);
    lblKept = new QLabel(this);
    lblKept->setObjectName(QStringLiteral("lblKept"));
    cmdCopy = CreateButton(this, "cmdCopy", tr("Copy"));
    cmdClose = CreateButton(this, "cmdClose", tr("Close"));
}

void frmTickets::LayOutControls()
{
    auto* ticketsLabel = new QLabel(tr("&Tickets:"), this);
    ticketsLabel->setBuddy(txtTickets);
    auto* ticketButtons = new QHBoxLayout;
    ticketButtons->addWidget(cmdOpen);
    ticketButtons->addWidget(cmdListed);
    ticketButtons->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(ticketsLabel);
    left->addWidget(txtTickets, 1);
    left->addLayout(ticketButtons);

    auto* gameLabel = new QLabel(tr("Game:"), this);
    gameLabel->setBuddy(cboGame);
    auto* gameRow = new QHBoxLayout;
    gameRow->addWidget(gameLabel);
    gameRow->addWidget(cboGame);
    gameRow->addStretch();
    auto* drawLabel = new QLabel(tr("&Draw:"), this);
    drawLabel->setBuddy(txtDraw[0]);
    auto* bonusLabel = new QLabel(tr("&Bonus:"), this);
    bonusLabel->setBuddy(txtDraw[kBonusBox]);
    auto* drawRow = new QHBoxLayout;
    drawRow->addWidget(drawLabel);
    for (std::size_t k = 0; k < kBonusBox; ++k)
        drawRow->addWidget(txtDraw[k]);
    drawRow->addSpacing(12);
    drawRow->addWidget(bonusLabel);
    drawRow->addWidget(txtDraw[kBonusBox]);
    drawRow->addStretch();
    auto* drawButtons = new QHBoxLayout;
    drawButtons->addWidget(cmdFromMatch);
    drawButtons->addWidget(cmdCheck);
    drawButtons->addStretch();
    auto* refusedLabel = new QLabel(tr("Lines not checked:"), this);
    refusedLabel->setBuddy(txtRefused);
    auto* right = new QVBoxLayout;
    right->addLayout(gameRow);
    right->addLayout(drawRow);
    right->addLayout(drawButtons);
    right->addWidget(tblResults, 1);
    right->addWidget(lblWinning);
    right->addWidget(refusedLabel);
    right->addWidget(txtRefused);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addLayout(right, 4);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblKept, 1);
    bottom->addWidget(cmdCopy);
    bottom->addWidget(cmdClose);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(columns, 1);
    whole->addLayout(bottom);

    const QFontMetrics metrics(font());
    setMinimumSize(metrics.averageCharWidth() * 90, metrics.lineSpacing() * 24);
    resize(metrics.averageCharWidth() * 130, metrics.lineSpacing() * 36);
}

void frmTickets::NameControls()
{
    txtTickets->setAccessibleName(tr("Tickets"));
    txtTickets->setAccessibleDescription(
        tr("One ticket a line: six numbers from 1 to %1").arg(kHighestNumber));
    for (std::size_t k = 0; k < kBonusBox; ++k)
        txtDraw[k]->setAccessibleName(tr("Drawn number %1").arg(k + 1));
    txtDraw[kBonusBox]->setAccessibleName(tr("Bonus number"));
    tblResults->setAccessibleName(tr("Results"));
    lblWinning->setAccessibleName(tr("Winning tickets"));
    txtRefused->setAccessibleName(tr("Lines not checked"));
}

void frmTickets::ConnectControls()
{
    connect(cmdOpen, &QPushButton::clicked, this, &frmTickets::OpenTickets);
    connect(cmdListed, &QPushButton::clicked, this, &frmTickets::PutListedSets);
    connect(cmdFromMatch, &QPushButton::clicked, this, &frmTickets::TakeMatchDraw);
    connect(cmdCheck, &QPushButton::clicked, this, &frmTickets::CheckTickets);
    connect(cboGame, &QComboBox::currentIndexChanged, this, &frmTickets::ChooseGame);
    connect(cmdCopy, &QPushButton::clicked, this, &frmTickets::CopyResults);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmTickets::TakeMatchDraw()
{
    const WinningTexts texts = sources_.matchTexts();
    if (!ReadDraw(texts))
        return;
    for (std::size_t k = 0; k < txtDraw.size(); ++k)
        txtDraw[k]->setText(QString::fromStdString(texts[k]));
}

void frmTickets::EnableListedSets(bool enabled)
{
    cmdListed->setEnabled(enabled);
}

void frmTickets::done(int result)
{
    SaveForNextTime();
    QDialog::done(result);
}

void frmTickets::SaveForNextTime()
{
    KeepText(txtTickets->toPlainText());
    sources_.settings.setValue(kGeometryKey, saveGeometry());
    sources_.settings.sync();
}

void frmTickets::OpenTickets()
{
    // Open starts in the folder of the file last opened here in this run.
    sources_.cmDiag.SetInitDir(lastFolder_);
    sources_.cmDiag.SetFileName({});
    sources_.cmDiag.SetFilter(QStringLiteral("%1 (*.txt *.csv)|*.txt *.csv|%2 (*.*)|*.*")
                                  .arg(tr("Text files"), tr("All files")));
    sources_.cmDiag.SetFilterIndex(1);
    sources_.cmDiag.ShowOpen(this);
    const QString fileName = sources_.cmDiag.FileName();
    if (fileName.isEmpty())
        return;
    const TicketFileContent content = ReadTicketFile(ToFilesystemPath(fileName));
    if (const auto* refusal = std::get_if<TicketFileRefusal>(&content)) {
        sources_.messages.ShowInformation(this, OpenRefusalText(*refusal));
        return;
    }
    QString text = QString::fromUtf8(std::get<std::string>(content));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    ReplaceText(*txtTickets, text);
    lastFolder_ = QFileInfo(fileName).absolutePath();
}

void frmTickets::PutListedSets()
{
    ReplaceText(*txtTickets, sources_.listedSets().join(QLatin1Char('\n')));
}

void frmTickets::CheckTickets()
{
    keepAllowed_ = true;
    // Read out of the box once: it is most of what a long check costs here.
    const QString text = txtTickets->toPlainText();
    KeepText(text);
    WinningTexts texts;
    for (std::size_t k = 0; k < txtDraw.size(); ++k)
        texts[k] = txtDraw[k]->text().toStdString();
    const std::optional<DrawnNumbers> draw = ReadDraw(texts);
    if (!draw) {
        ShowNoResult();
        sources_.messages.ShowInformation(
            this, tr("Type six different numbers from 1 to %1 and a bonus number that "
                     "is not one of them")
                      .arg(kHighestNumber));
        return;
    }
    const TicketLines lines = ParseTicketLines(text.toStdString());
    if (lines.tooMany) {
        ShowNoResult();
        sources_.messages.ShowInformation(
            this, tr("Check at most %1 tickets at once")
                      .arg(NumberLocale().toString(qulonglong{kMostTicketLines})));
        return;
    }
    checked_ = lines.tickets;
    checkedDraw_ = draw;
    ShowResult();
    QStringList refused;
    for (const TicketRefusal& refusal : lines.refused)
        refused << RefusalText(refusal);
    txtRefused->setPlainText(refused.join(QLatin1Char('\n')));
    cmdCopy->setEnabled(results_->rowCount() > 0);
}

void frmTickets::ChooseGame()
{
    WriteChosenGame(sources_.settings, GameAt(*cboGame));
    if (checkedDraw_)
        ShowResult();
}

void frmTickets::ShowResult()
{
    const Game game = GameAt(*cboGame);
    std::vector<TicketRow> rows = lotto::CheckTickets(checked_, *checkedDraw_, game);
    lblWinning->setText(tr("Winning tickets: %1 of %2").arg(WinningRows(rows)).arg(rows.size()));
    results_->ShowRows(std::move(rows), game);
}

bool frmTickets::event(QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        ShowGame(*cboGame, ReadChosenGame(sources_.settings));
    return QDialog::event(event);
}

void frmTickets::CopyResults()
{
    QGuiApplication::clipboard()->setText(results_->Text());
}

void frmTickets::ShowNoResult()
{
    checked_.clear();
    checkedDraw_.reset();
    results_->ShowRows({});
    lblWinning->clear();
    txtRefused->clear();
    cmdCopy->setEnabled(false);
}

void frmTickets::ReadKeptText()
{
    const std::optional<QString> kept = ReadKeptTickets(sources_.keptFile);
    keepAllowed_ = kept.has_value();
    txtTickets->setPlainText(kept.value_or(QString()));
}

void frmTickets::KeepText(const QString& text)
{
    if (!keepAllowed_)
        return;
    const bool kept = KeepTickets(sources_.keptFile, text);
    lblKept->setText(kept ? QString() : tr("Your tickets could not be kept for next time"));
}

}  // namespace lotto
