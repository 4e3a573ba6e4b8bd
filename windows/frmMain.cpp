// SPDX-License-Identifier: MIT
#include "frmMain.h"

#include "FilesystemPath.h"
#include "FormColours.h"
#include "FormFonts.h"
#include "GeneratePage.h"
#include "KeptTickets.h"
#include "MatchPage.h"
#include "MatchSearch.h"
#include "PrizeTiers.h"
#include "SafeReplace.h"
#include "SetsFile.h"
#include "SetsFileReader.h"
#include "SetsPrintout.h"
#include "TabContainer.h"
#include "Twips.h"
#include "WindowDisplay.h"
#include "WindowIcons.h"
#include "frmAbout.h"
#include "frmHelp.h"
#include "frmPrizes.h"
#include "frmTickets.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFileInfo>
#include <QLayout>
#include <QMenuBar>
#include <QTabBar>

#include <utility>

namespace lotto {
namespace {

QString OpenRefusalText(const SetsFileRefusal& refusal)
{
    switch (refusal.kind) {
    case SetsFileRefusal::Kind::BadLine:
        return frmMain::tr(
                   "Can't open that file: line %1 is not six different numbers from 1 to %2")
            .arg(refusal.number)
            .arg(kHighestNumber);
    case SetsFileRefusal::Kind::CutShort:
        return frmMain::tr("Can't open that file: line %1 is cut short").arg(refusal.number);
    case SetsFileRefusal::Kind::WrongCount:
        //: %n: how many sets the file holds; %1: how many it must hold.
        return frmMain::tr("Can't open that file: it holds %n sets, not %1", nullptr,
                           static_cast<int>(refusal.number))
            .arg(kSetCount);
    case SetsFileRefusal::Kind::Unreadable: break;
    }
    return frmMain::tr("Can't open that file, try again");
}

// Whether the "Text files" filter lists the file, as the file system
// compares names.
bool HasTextFileName(const QString& name)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kNameCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kNameCase = Qt::CaseSensitive;
#endif
    return name.endsWith(QLatin1String(".txt"), kNameCase);
}

}  // namespace

frmMain::frmMain(FormServices services, QWidget* parent)
    : QMainWindow(parent), services_(services), generator_(services.random)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Lotto Ballix"));
    setWindowIcon(ProgramIcon());
    // A fixed dialog frame: close box and system menu, no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(FormFont(kSansSerifFace, 12));
    // The window's own light grey carries dark text whatever the desktop's
    // colours are; the tab container paints its pages in the desktop's.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kWindowGrey);
    grey.setColor(QPalette::WindowText, Qt::black);
    grey.setColor(QPalette::ButtonText, Qt::black);
    setPalette(grey);

    CreatePages();
    CreateMenus();
    SetTabOrder();
    PlaceWindow();
    SetCommandState(false);
}

frmMain::~frmMain()
{
    // Deleting the pages can move the focus out of a winning box; by then
    // this window is half gone and must not run the box's rules.
    disconnect(matchPage_, nullptr, this, nullptr);
}

void frmMain::CreatePages()
{
    auto* client = new QWidget(this);
    client->setFixedSize(TwipsToPixels(5235), TwipsToPixels(9030));
    setCentralWidget(client);

    SSTab1 = new TabContainer(TwipsToPixels(520), client);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    PlaceByTwips(*SSTab1, 0, 120, 5205, 8895);

    generatePage_ = new GeneratePage;
    //: A tab: the page that draws the sets.
    SSTab1->AddPage(generatePage_, tr("Generate Numbers"));
    connect(generatePage_, &GeneratePage::generateClicked, this, &frmMain::RunGeneration);
    connect(generatePage_, &GeneratePage::lineSelected, this, &frmMain::ShowSelectedSet);

    matchPage_ = new MatchPage;
    //: A tab: the page that compares the sets with a draw's numbers.
    SSTab1->AddPage(matchPage_, tr("Match numbers"));
    matchPage_->ShowWinningBoxes(winningBoxes_);
    connect(matchPage_, &MatchPage::winningBoxTyped, this, &frmMain::KeepTypedText);
    connect(matchPage_, &MatchPage::winningBoxLeft, this, &frmMain::RunEntryRules);
    connect(matchPage_, &MatchPage::searchClicked, this, &frmMain::RunSearch);

    SSTab1->SetCurrentIndex(0);
}

void frmMain::CreateMenus()
{
    // Menus keep the desktop's menu font rather than the window's.
    menuBar()->setFont(QApplication::font(menuBar()));
    QMenu* mnuFile = menuBar()->addMenu(tr("File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    //: The menu that holds the About window.
    QMenu* mnuAbout = menuBar()->addMenu(tr("About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    int lines = 0;
    for (std::size_t i = 0; i < kMenuCommands.size(); ++i) {
        const MenuCommand& command = kMenuCommands[i];
        auto* action =
            new QAction(QCoreApplication::translate("MenuCommands", command.caption.data()), this);
        action->setObjectName(QString::fromUtf8(command.name));
        action->setShortcut(
            QKeySequence(QString::fromUtf8(command.key), QKeySequence::PortableText));
        connect(action, &QAction::triggered, this, Handler(command.name));
        // A hidden command belongs to no menu, so it is not offered and its
        // key does nothing.
        QMenu* menu = command.place == MenuPlace::File    ? mnuFile
                      : command.place == MenuPlace::About ? mnuAbout
                                                          : nullptr;
        if (menu && command.lineAbove)
            menu->addSeparator()->setObjectName(QStringLiteral("mnuLine%1").arg(++lines));
        if (menu)
            menu->addAction(action);
        menuActions_[i] = action;
    }
}

frmMain::MenuHandler frmMain::Handler(std::string_view name)
{
    static constexpr std::pair<std::string_view, MenuHandler> kHandlers[] = {
        {"mnuNew", &frmMain::NewSets},          {"mnuOpen", &frmMain::OpenSets},
        {"mnuSave", &frmMain::SaveSets},        {"mnuPrizes", &frmMain::CheckPrizes},
        {"mnuTickets", &frmMain::CheckTickets}, {"mnuPrint", &frmMain::PrintSets},
        {"mnuCopy", &frmMain::CopySets},        {"mnuExport", &frmMain::ExportSets},
        {"mnuExit", &frmMain::ExitProgram},     {"mnuLotto", &frmMain::ShowAbout},
        {"mnuHelp", &frmMain::ShowHelp},
    };
    for (const auto& [command, handler] : kHandlers) {
        if (command == name)
            return handler;
    }
    qFatal("The menu command %.*s has no handler", int(name.size()), name.data());
}

void frmMain::SetTabOrder()
{
    const QList<QWidget*> order =
        QList<QWidget*>{SSTab1->Strip()} + generatePage_->TabOrder() + matchPage_->TabOrder();
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    SSTab1->Strip()->setFocus(Qt::OtherFocusReason);
}

void frmMain::PlaceWindow()
{
    // The layout's size constraint fixes the window at menu bar plus client
    // area; the place is the client area's, below the menu bar and inside the frame.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    const QSize size = sizeHint();
    const int menuHeight = size.height() - centralWidget()->height();
    setGeometry(TwipsToPixels(kMainWindowLeftTwips),
                TwipsToPixels(kMainWindowTopTwips) - menuHeight, size.width(), size.height());
}

void frmMain::SetCommandState(bool generated)
{
    generated_ = generated;
    generatePage_->EnableGenerate(!generated);
    for (std::size_t i = 0; i < kMenuCommands.size(); ++i) {
        if (kMenuCommands[i].needsFullList)
            menuActions_[i]->setEnabled(generated);
    }
    if (tickets_)
        tickets_->EnableListedSets(generated);
    matchPage_->EnableSearch(generated);
}

void frmMain::RunGeneration()
{
    generatePage_->AddLines(generator_.GenerateSets());
    listInLastSetsFile_ = false;
    SetCommandState(true);
}

void frmMain::ShowSelectedSet(int listIndex)
{
    // Clearing the list deselects too; only a real line shows a set.
    if (listIndex < 0 || listIndex >= static_cast<int>(kSetCount))
        return;
    generatePage_->ShowSet(generator_.Sets()[static_cast<std::size_t>(listIndex)]);
}

void frmMain::NewSets()
{
    generatePage_->ClearLines();
    matchPage_->ClearReport();
    generatePage_->ClearNumbers();
    SetCommandState(false);
}

void frmMain::OpenSets()
{
    // Open starts where the user last saved or opened a file in this run,
    // with that file selected and listed even when its name has no ".txt".
    const QFileInfo last(lastSetsFile_);
    const bool startAtLast = !lastSetsFile_.isEmpty();
    const int filterIndex = startAtLast && !HasTextFileName(last.fileName()) ? 2 : 1;
    const QString fileName = AskForFileName(
        &CommonDialog::ShowOpen,
        QStringLiteral("%1 (*.txt)|*.txt|%2 (*.*)|*.*").arg(tr("Text files"), tr("All files")),
        filterIndex, startAtLast ? last.absolutePath() : QString(),
        startAtLast ? last.fileName() : QString());
    if (!fileName.isEmpty())
        OpenSetsFile(fileName);
}

void frmMain::OpenSetsFile(const QString& fileName)
{
    OpenSetsFile(ToFilesystemPath(fileName));
}

void frmMain::OpenSetsFile(const std::filesystem::path& path)
{
    const SetsFileContent content = ReadSetsFile(path);
    if (const auto* refusal = std::get_if<SetsFileRefusal>(&content)) {
        services_.messages.ShowInformation(this, OpenRefusalText(*refusal));
        return;
    }
    ShowOpenedSets(std::get<SetTable>(content));
    lastSetsFile_ = FromFilesystemPath(path);
    listInLastSetsFile_ = true;
}

void frmMain::ShowOpenedSets(const SetTable& sets)
{
    // As New, then as a run: the file's sets in the table, their lines in the
    // list in the program's own form, nothing selected.
    generatePage_->ClearLines();
    matchPage_->ClearReport();
    generatePage_->ClearNumbers();
    generatePage_->AddLines(generator_.ReplaceSets(sets));
    SetCommandState(true);
}

void frmMain::SaveSets()
{
    const QString fileName = AskForFileName(
        &CommonDialog::ShowSave, QStringLiteral("%1 (*.txt)|*.txt").arg(tr("Text files")));
    if (fileName.isEmpty())
        return;
    // The lines are the list's, as shown, not rebuilt from the set table.
    if (!WriteSetsFile(ToFilesystemPath(fileName), generatePage_->Lines())) {
        services_.messages.ShowInformation(this, tr("Can't save that file, try again"));
        return;
    }
    lastSetsFile_ = fileName;
    listInLastSetsFile_ = true;
}

void frmMain::ExportSets()
{
    const QString fileName = AskForFileName(&CommonDialog::ShowSave,
                                            QStringLiteral("%1 (*.htm)|*htm").arg(tr("Web Page")));
    if (fileName.isEmpty())
        return;
    // Meant to stay empty: the export only creates or empties the file, and
    // reports nothing, whatever happens.
    static_cast<void>(CreateEmptyFile(ToFilesystemPath(fileName)));
}

void frmMain::PrintSets()
{
    if (!services_.printer.HasPrinter()) {
        services_.messages.ShowInformation(
            this, tr("No printer is installed. Add a printer in the system's settings, "
                     "then try again."));
        return;
    }
    if (!services_.printer.ShowPrintDialog(this))
        return;
    const std::vector<PrintPage> pages =
        SetsPrintout(generator_.Sets(), PrintHeading(), services_.printer.PrintableSize());
    // A print to a file is written as Save writes the sets.
    const auto writeFile = [](const QString& fileName, const QByteArray& bytes) {
        return ReplaceFileContents(ToFilesystemPath(fileName),
                                   std::string_view(bytes.constData(), bytes.size()));
    };
    // Paper too small for a single row prints nothing, and says so as a failure does.
    if (pages.empty() || !services_.printer.PrintPages(pages, writeFile))
        services_.messages.ShowInformation(this, tr("Can't print the sets, try again"));
}

QStringList frmMain::PrintHeading() const
{
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    //: The printout's title; %1: how many sets.
    QStringList heading{tr("Lotto Ballix: %1 sets").arg(kSetCount),
                        //: %1: the date, written out; %2: the time of day.
                        tr("Printed %1 at %2")
                            .arg(locale.toString(now.date(), QLocale::LongFormat),
                                 locale.toString(now.time(), QLocale::ShortFormat))};
    if (listInLastSetsFile_)
        heading << tr("File: %1").arg(QFileInfo(lastSetsFile_).fileName());
    return heading;
}

void frmMain::CopySets()
{
    const std::string bytes = SetsFileBytes(generatePage_->Lines());
    QGuiApplication::clipboard()->setText(
        QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString frmMain::AskForFileName(void (CommonDialog::*show)(QWidget*), const QString& filter,
                                int filterIndex, const QString& folder, const QString& name)
{
    // Every setting each time: Save and Export start from an empty name, as
    // the dialog remembers no earlier path.
    services_.cmDiag.SetInitDir(folder);
    services_.cmDiag.SetFileName(name);
    services_.cmDiag.SetFilter(filter);
    services_.cmDiag.SetFilterIndex(filterIndex);
    (services_.cmDiag.*show)(this);
    return services_.cmDiag.FileName();
}

void frmMain::ExitProgram()
{
    services_.programEnd.End();
}

void frmMain::KeepTypedText(std::size_t index, const QString& text)
{
    if (!winningBoxes_.Type(index, text.toStdString()))
        matchPage_->ShowWinningBoxes(winningBoxes_);
}

void frmMain::RunEntryRules(std::size_t index)
{
    winningBoxes_.EntryRules(index);
    matchPage_->ShowWinningBoxes(winningBoxes_);
}

void frmMain::RunSearch()
{
    const WinningTexts texts = winningBoxes_.Texts();
    std::optional<SearchResult> result;
    // The guard looks at box 0; the search itself refuses an empty box after it.
    if (!texts[0].empty())
        result = SearchSets(texts, generator_.Sets());
    if (!result) {
        services_.messages.ShowInformation(
            this, tr("There was a problem with your numbers, please check them"),
            //: The title of the message box, in capitals as an alarm.
            tr("ERROR"));
        return;
    }
    matchPage_->ShowSearch(*result);
}

template <typename Window, typename... Arguments>
void frmMain::ShowOwned(std::unique_ptr<Window>& window, const Arguments&... arguments)
{
    // The window is modal, so it can only be asked for again from code while
    // it is open; the one already shown is enough.
    if (window)
        return;
    window = std::make_unique<Window>(arguments...);
    ShowModal(*window, *this);
    // Closing unloads it: the next showing starts from the window's settings.
    window.reset();
}

void frmMain::ShowAbout()
{
    ShowOwned(about_);
}

void frmMain::ShowHelp()
{
    ShowOwned(help_);
}

void frmMain::CheckPrizes()
{
    // The texts as they stand: a box still being typed into counts as typed.
    const std::optional<DrawnNumbers> draw = ReadDraw(winningBoxes_.Texts());
    if (!draw) {
        services_.messages.ShowInformation(
            this, tr("Type six different numbers from 1 to %1 and a bonus number that "
                     "is not one of them")
                      .arg(kHighestNumber));
        return;
    }
    ShowOwned(prizes_, *draw, generator_.Sets(), &services_.settings);
}

void frmMain::CheckTickets()
{
    if (!tickets_) {
        tickets_ = std::make_unique<frmTickets>(
            TicketsSources{services_.messages, services_.cmDiag, services_.settings,
                           KeptTicketsFile(), [this] { return winningBoxes_.Texts(); },
                           [this] {
                               QStringList lines;
                               for (const std::string& line : generatePage_->Lines())
                                   lines << QString::fromStdString(line);
                               return lines;
                           }},
            this);
    }
    if (!tickets_->isVisible()) {
        tickets_->TakeMatchDraw();
        tickets_->EnableListedSets(generated_);
    }
    tickets_->show();
    tickets_->raise();
    tickets_->activateWindow();
}

}  // namespace lotto
