// SPDX-License-Identifier: MIT
#include "GeneratePageState.h"
#include "ModalWindows.h"
#include "NamedCases.h"
#include "SetLine.h"
#include "WindowDoubles.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLocale>
#include <QMimeData>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace lotto {
namespace {

using testing::WindowWithDoubles;

const QString kFailureMessage = QStringLiteral("Can't print the sets, try again");
const QString kNoPrinterMessage = QStringLiteral(
    "No printer is installed. Add a printer in the system's settings, then try again.");
const QString kUntouched = QStringLiteral("what the user copied before");

class PrintWindow : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(ui.ShowActive());
        QGuiApplication::clipboard()->setText(kUntouched);
    }

    void TearDown() override { ui.window.reset(); }

    QString At(const QString& name) const { return folder_.filePath(name); }

    static std::optional<QByteArray> Read(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

    void Save(const QString& path)
    {
        ui.cmDiag.answers.push_back(path);
        QTest::keyClick(ui.window.get(), Qt::Key_S, Qt::ControlModifier);
    }
    void Open(const QString& path)
    {
        ui.cmDiag.answers.push_back(path);
        QTest::keyClick(ui.window.get(), Qt::Key_O, Qt::ControlModifier);
    }
    void Print() { QTest::keyClick(ui.window.get(), Qt::Key_P, Qt::ControlModifier); }
    void Copy()
    {
        QTest::keyClick(ui.window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }

    testing::GeneratePageState State() const { return testing::GeneratePageStateOf(ui); }

    QTemporaryDir folder_;
    WindowWithDoubles ui;
};

// Print and Copy are there exactly when Save is.
struct StateCase {
    const char* name;
    std::function<void(PrintWindow&)> reach;
    bool generated;
};

using test::PrintTo;

class PrintInState : public PrintWindow, public ::testing::WithParamInterface<StateCase> {};

const StateCase kStates[] = {
    {"window_just_opened", [](PrintWindow&) {}, false},
    {"after_generate", [](PrintWindow& w) { w.ui.Generate(); }, true},
    {"after_new",
     [](PrintWindow& w) {
         w.ui.Generate();
         w.ui.ChooseNew();
     },
     false},
    {"after_open",
     [](PrintWindow& w) {
         w.ui.Generate();
         w.Save(w.At(QStringLiteral("sets.txt")));
         w.ui.ChooseNew();
         w.Open(w.At(QStringLiteral("sets.txt")));
     },
     true},
};

TEST_P(PrintInState, OffersPrintAndCopyExactlyWhenSaveIsOffered)
{
    GetParam().reach(*this);
    EXPECT_EQ(ui.Action("mnuSave")->isEnabled(), GetParam().generated);
    EXPECT_EQ(ui.Action("mnuPrint")->isEnabled(), GetParam().generated);
    EXPECT_EQ(ui.Action("mnuCopy")->isEnabled(), GetParam().generated);

    Print();
    EXPECT_EQ(ui.printer.shown, GetParam().generated ? 1 : 0);
    Copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text() != kUntouched, GetParam().generated);
    EXPECT_TRUE(ui.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(PrintSets, PrintInState, ::testing::ValuesIn(kStates), test::CaseName);

// A print the user cancels, or one that cannot be done: the message only for
// the failures, and nothing else changes.
struct OutcomeCase {
    const char* name;
    const char* pdf;  // the answer in the test folder; nullptr cancels
    bool qtDialog;    // Qt's own dialog, cancelled with Esc
    std::optional<QPageSize> paper;
    bool fails;
    bool pdfWritten;
    // The system offers nothing to print on: the message instead of the dialog.
    bool noPrinter = false;
};

const QPageSize kLabel(QSizeF(100, 60), QPageSize::Point, QStringLiteral("label"));

const OutcomeCase kOutcomes[] = {
    {"printed_to_a_pdf_file", "sets.pdf", false, std::nullopt, false, true},
    {"cancelled", nullptr, false, std::nullopt, false, false},
    {"cancelled_in_qts_print_dialog", nullptr, true, std::nullopt, false, false},
    {"pdf_in_a_missing_folder", "no/such/folder/sets.pdf", false, std::nullopt, true, false},
    {"pdf_named_like_a_folder", "folder", false, std::nullopt, true, false},
    {"paper_too_small_for_one_row", "label.pdf", false, kLabel, true, false},
    {"no_printer_installed", "sets.pdf", false, std::nullopt, true, false, true},
};

class PrintOutcome : public PrintWindow, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(PrintOutcome, ShowsTheMessageOnlyWhenThePrintFails)
{
    const OutcomeCase& c = GetParam();
#ifdef Q_OS_WIN
    if (c.qtDialog)
        GTEST_SKIP() << "Windows' own print dialog takes no keys a test can send it";
#endif
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("folder")));
    ui.Generate();
    ui.SelectLine(7);
    const auto before = State();
    ui.printer.paper = c.paper;
    ui.printer.qtDialog = c.qtDialog;
    ui.printer.hasPrinter = !c.noPrinter;
    ui.printer.answers.push_back(c.pdf ? At(QString::fromUtf8(c.pdf)) : QString());
    QWidget* dialogOwner = nullptr;
    if (c.qtDialog) {
        testing::WhenModalShown<QPrintDialog>(ui.window.get(), [&](QPrintDialog& dialog) {
            dialogOwner = dialog.parentWidget();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    }

    Print();

    EXPECT_EQ(ui.printer.shown, c.noPrinter ? 0 : 1);
    if (c.qtDialog) {
        EXPECT_EQ(dialogOwner, ui.window.get())
            << "Qt's print dialog was not shown over the window";
    }
    if (c.fails) {
        ASSERT_EQ(ui.messages.shown.size(), 1u);
        EXPECT_EQ(ui.messages.shown[0].prompt, c.noPrinter ? kNoPrinterMessage : kFailureMessage);
        EXPECT_EQ(ui.messages.shown[0].title, QString());
    } else {
        EXPECT_TRUE(ui.messages.shown.empty());
    }
    const std::optional<QByteArray> pdf = c.pdf ? Read(At(QString::fromUtf8(c.pdf))) : std::nullopt;
    EXPECT_EQ(pdf.has_value() && pdf->startsWith("%PDF-"), c.pdfWritten);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kUntouched);
}

INSTANTIATE_TEST_SUITE_P(PrintSets, PrintOutcome, ::testing::ValuesIn(kOutcomes), test::CaseName);

// Where no printer sets the paper, the page is the paper of the user's
// region: Letter where it is the common paper, A4 elsewhere.
struct RegionCase {
    const char* name;
    const char* locale;
    QPageSize::PageSizeId paper;
};

const RegionCase kRegions[] = {
    {"United_States", "en_US", QPageSize::Letter}, {"Germany", "de_DE", QPageSize::A4},
    {"French_Canada", "fr_CA", QPageSize::Letter}, {"Mexico", "es_MX", QPageSize::Letter},
    {"United_Kingdom", "en_GB", QPageSize::A4},    {"Australia", "en_AU", QPageSize::A4},
};

class PaperOfTheRegion : public PrintWindow, public ::testing::WithParamInterface<RegionCase> {
protected:
    void SetUp() override
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            GTEST_SKIP() << "a printer installed here chooses the paper";
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale)));
        PrintWindow::SetUp();
    }

    void TearDown() override
    {
        PrintWindow::TearDown();
        QLocale::setDefault(QLocale::system());
    }
};

// The page's size in points as the PDF gives it.
std::optional<QSizeF> MediaBoxOf(const QByteArray& pdf)
{
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const QRegularExpressionMatch found = box.match(QString::fromLatin1(pdf));
    if (!found.hasMatch())
        return std::nullopt;
    return QSizeF(found.captured(1).toDouble(), found.captured(2).toDouble());
}

TEST_P(PaperOfTheRegion, LaysThePageOutOnThatPaper)
{
    ui.Generate();
    ui.printer.answers.push_back(At(QStringLiteral("sets.pdf")));
    Print();
    ASSERT_TRUE(ui.messages.shown.empty());

    const std::optional<QSizeF> page =
        MediaBoxOf(Read(At(QStringLiteral("sets.pdf"))).value_or(QByteArray()));
    ASSERT_TRUE(page.has_value()) << "no page size in the PDF";
    const QSizeF paper = QPageSize(GetParam().paper).size(QPageSize::Point);
    EXPECT_NEAR(page->width(), paper.width(), 1.0);
    EXPECT_NEAR(page->height(), paper.height(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(PrintSets, PaperOfTheRegion, ::testing::ValuesIn(kRegions),
                         test::CaseName);

// Copy gives what Save writes, CR LF and all, also for sets opened from a
// file written with other line ends.
struct CopyCase {
    const char* name;
    bool openLfFile;
};

const CopyCase kCopies[] = {
    {"generated_sets", false},
    {"sets_opened_from_a_file_with_lf_line_ends", true},
};

class CopySets : public PrintWindow, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopySets, PutsTheSavedFilesBytesOnTheClipboardAsText)
{
    ui.Generate();
    if (GetParam().openLfFile) {
        Save(At(QStringLiteral("crlf.txt")));
        QByteArray lf = Read(At(QStringLiteral("crlf.txt"))).value_or("missing");
        lf.replace("\r\n", "\n");
        QFile file(At(QStringLiteral("lf.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(lf), lf.size());
        file.close();
        ui.ChooseNew();
        Open(At(QStringLiteral("lf.txt")));
    }
    ui.SelectLine(12);
    const auto before = State();

    Copy();

    Save(At(QStringLiteral("saved.txt")));
    const QByteArray saved = Read(At(QStringLiteral("saved.txt"))).value_or("missing");
    ASSERT_EQ(saved.size(), static_cast<qsizetype>(kSetsFileSize));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasText());
    EXPECT_EQ(data->text().toLatin1(), saved);
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(ui.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(PrintSets, CopySets, ::testing::ValuesIn(kCopies), test::CaseName);

}  // namespace
}  // namespace lotto
