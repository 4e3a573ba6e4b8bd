// SPDX-License-Identifier: MIT
#include "ModalWindows.h"
#include "NamedCases.h"
#include "ProgramTranslations.h"
#include "SetLine.h"
#include "SetsFileSamples.h"
#include "SetsPrintout.h"
#include "WindowDoubles.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace lotto {
namespace {

using test::WindowWithDoubles;

// The print read back as text: one page, the heading, and the 100 rows in
// two columns, 1 to 50 down the left and 51 to 100 beside them.
struct PaperCase {
    const char* name;
    QPageSize::PageSizeId paper;
    const char* savedAs;
    // Sets drawn after the save are not the file's: the heading names no file.
    bool newRunAfterSave;
};

using test::PrintTo;

const PaperCase kPapers[] = {
    {"A4_after_a_save", QPageSize::A4, "my sets.txt", false},
    {"US_Letter_after_a_new_run", QPageSize::Letter, "old sets.txt", true},
};

class PrintedPdf : public testing::TestWithParam<PaperCase> {
protected:
    void SetUp() override
    {
        pdftotext_ = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext_.isEmpty())
            GTEST_SKIP()
                << "pdftotext (poppler-utils) is not installed: the PDF cannot be read back";
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(ui.ShowActive());
    }

    void TearDown() override { ui.window.reset(); }

    QString TextOf(const QString& pdf) const
    {
        QProcess process;
        process.start(pdftotext_, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return {};
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QString pdftotext_;
    QTemporaryDir folder_;
    WindowWithDoubles ui;
};

TEST_P(PrintedPdf, HoldsTheHeadingAndTheHundredRowsInTwoColumnsOnOnePage)
{
    ui.Generate();
    ui.cmDiag.answers.push_back(folder_.filePath(QString::fromUtf8(GetParam().savedAs)));
    QTest::keyClick(ui.window.get(), Qt::Key_S, Qt::ControlModifier);
    if (GetParam().newRunAfterSave) {
        ui.ChooseNew();
        ui.Generate();
    }
    const QString pdf = folder_.filePath(QStringLiteral("sets.pdf"));
    ui.printer.paper = QPageSize(GetParam().paper);
    ui.printer.answers.push_back(pdf);
    QTest::keyClick(ui.window.get(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(ui.messages.shown.empty());

    const QString text = TextOf(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext could not read " << pdf.toStdString();
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << "pages";
    EXPECT_TRUE(text.contains(QStringLiteral("Lotto Ballix: 100 sets")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Printed .*\\d"))));
    EXPECT_EQ(text.contains(QStringLiteral("File: %1").arg(GetParam().savedAs)),
              !GetParam().newRunAfterSave);
    EXPECT_EQ(text.contains(QStringLiteral("File:")), !GetParam().newRunAfterSave);

    // Read as the page reads: left to right, then line by line.
    static const QRegularExpression row(QStringLiteral(
        "(\\d+)\\s+(\\d\\d)\\s+(\\d\\d)\\s+(\\d\\d)\\s+(\\d\\d)\\s+(\\d\\d)\\s+(\\d\\d)\\s*B"));
    std::vector<int> order;
    const SetTable& sets = ui.window->Generator().Sets();
    for (auto match = row.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const int number = found.captured(1).toInt();
        order.push_back(number);
        ASSERT_TRUE(number >= 1 && number <= 100) << number;
        const std::string line = SetLine(sets[static_cast<std::size_t>(number - 1)]);
        for (std::size_t p = 0; p < kNumbersPerSet; ++p)
            EXPECT_EQ(found.captured(static_cast<int>(p) + 2).toStdString(),
                      line.substr(p * kSetLineColumn, 2))
                << "row " << number;
    }
    std::vector<int> expected;
    for (int left = 1; left <= 50; ++left)
        expected.insert(expected.end(), {left, left + 50});
    EXPECT_EQ(order, expected);
}

INSTANTIATE_TEST_SUITE_P(PrintSets, PrintedPdf, testing::ValuesIn(kPapers), test::CaseName);

// The printout in each language the program speaks: its heading's words,
// the date and time in the language's own form, and the bonus mark.
struct PrintLanguageCase {
    const char* name;
    Language language;
    const char* title;
    const char* printed;  // a pattern of the date line
    const char* bonusMark;
};

// clang-format off
const PrintLanguageCase kPrintLanguages[] = {
    {"english", Language::English, "Lotto Ballix: 100 sets", "Printed .*\\d{4} at \\d", "B"},
    {"french", Language::French, "Lotto Ballix\u00a0: 100 combinaisons",
     "Imprimé le (lundi|mardi|mercredi|jeudi|vendredi|samedi|dimanche) \\d{1,2} "
     "(janvier|février|mars|avril|mai|juin|juillet|août|septembre|octobre|novembre|décembre) "
     "\\d{4} à \\d{1,2}:\\d\\d", "C"},
    {"spanish", Language::Spanish, "Lotto Ballix: 100 combinaciones",
     "Impreso el (lunes|martes|miércoles|jueves|viernes|sábado|domingo), \\d{1,2} de "
     "(enero|febrero|marzo|abril|mayo|junio|julio|agosto|septiembre|octubre|noviembre|diciembre) "
     "de \\d{4} a las \\d{1,2}:\\d\\d", "C"},
};
// clang-format on

class PrintedInEachLanguage : public testing::TestWithParam<PrintLanguageCase> {
protected:
    void SetUp() override
    {
        pdftotext_ = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext_.isEmpty())
            GTEST_SKIP()
                << "pdftotext (poppler-utils) is not installed: the PDF cannot be read back";
        ASSERT_TRUE(folder_.isValid());
        translations_.emplace(GetParam().language);
        ui.emplace();
        ASSERT_TRUE(ui->ShowActive());
    }
    void TearDown() override
    {
        ui.reset();
        translations_.reset();
    }

    QString pdftotext_;
    QTemporaryDir folder_;
    std::optional<ProgramTranslations> translations_;
    std::optional<WindowWithDoubles> ui;
};

TEST_P(PrintedInEachLanguage, DatesTheHeadingInTheLanguagesForm)
{
    const PrintLanguageCase& c = GetParam();
    ui->Generate();
    const QString pdf = folder_.filePath(QStringLiteral("sets.pdf"));
    ui->printer.answers.push_back(pdf);
    QTest::keyClick(ui->window.get(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(ui->messages.shown.empty());

    QProcess process;
    process.start(pdftotext_, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    // pdftotext gives a no-break space as a plain one.
    const QString text =
        QString::fromUtf8(process.readAllStandardOutput()).replace(QChar::Nbsp, QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.title).replace(QChar::Nbsp, QLatin1Char(' '))))
        << text.left(300).toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(c.printed))))
        << text.left(300).toStdString();
    const QRegularExpression markedRow(QStringLiteral("\\d\\d\\s*%1\\s").arg(c.bonusMark));
    EXPECT_EQ(text.count(markedRow), 100);
}

INSTANTIATE_TEST_SUITE_P(PrintSets, PrintedInEachLanguage, testing::ValuesIn(kPrintLanguages),
                         test::CaseName);

// Every print of a run looks like the first: the heading and the ordinary
// numbers black, only the bonus numbers and their marks red. Read from the
// pages as pdftoppm draws them.
enum class Step { PrintToPdf, CancelQtsDialog };

struct RepeatCase {
    const char* name;
    std::vector<Step> steps;
};

const RepeatCase kRepeats[] = {
    {"second_print", {Step::PrintToPdf, Step::PrintToPdf}},
    {"print_after_a_cancelled_dialog", {Step::PrintToPdf, Step::CancelQtsDialog, Step::PrintToPdf}},
    {"third_print", {Step::PrintToPdf, Step::PrintToPdf, Step::PrintToPdf}},
};

bool IsRed(QRgb pixel)
{
    return qRed(pixel) > 160 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

bool IsDark(QRgb pixel)
{
    return qRed(pixel) < 90 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// Where the red pixels of a page are, and what stands beside the first row of them.
struct RedPixels {
    std::vector<bool> mask;
    int count = 0;
    int firstRow = -1;
    int darkAbove = 0;   // dark pixels above the first red row: the heading
    int darkBeside = 0;  // dark pixels left of the first red pixel in its row: line 1
};

RedPixels RedPixelsOf(const QImage& image)
{
    RedPixels red;
    red.mask.resize(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (IsRed(image.pixel(x, y))) {
                red.mask[static_cast<std::size_t>(y) * image.width() + x] = true;
                ++red.count;
                if (red.firstRow < 0)
                    red.firstRow = y;
            }
        }
    }
    if (red.firstRow < 0)
        return red;
    int firstRedX = image.width();
    for (int x = 0; x < image.width(); ++x) {
        if (IsRed(image.pixel(x, red.firstRow))) {
            firstRedX = x;
            break;
        }
    }
    for (int y = 0; y < red.firstRow; ++y) {
        for (int x = 0; x < image.width(); ++x)
            red.darkAbove += IsDark(image.pixel(x, y)) ? 1 : 0;
    }
    for (int x = 0; x < firstRedX; ++x)
        red.darkBeside += IsDark(image.pixel(x, red.firstRow)) ? 1 : 0;
    return red;
}

class DrawnPrints : public testing::Test {
protected:
    void SetUp() override
    {
        pdftoppm_ = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm_.isEmpty())
            GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed: the PDF cannot be drawn";
        ASSERT_TRUE(folder_.isValid());
    }

    QString NextPdf()
    {
        pdfs_.push_back(folder_.filePath(QStringLiteral("print-%1.pdf").arg(pdfs_.size() + 1)));
        return pdfs_.back();
    }

    // The first page as pdftoppm draws it at 100 dots per inch.
    QImage PageOf(const QString& pdf) const
    {
        const QString prefix = pdf + QStringLiteral("-page");
        QProcess process;
        process.start(pdftoppm_,
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                       QStringLiteral("-singlefile"), pdf, prefix});
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return {};
        return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }

    // The same sets printed again: red exactly where the first print has it.
    void ExpectEveryPrintLikeTheFirst() const
    {
        ASSERT_GE(pdfs_.size(), 2u);
        std::optional<RedPixels> first;
        for (const QString& pdf : pdfs_) {
            SCOPED_TRACE(pdf.toStdString());
            const QImage page = PageOf(pdf);
            ASSERT_FALSE(page.isNull()) << "pdftoppm could not draw " << pdf.toStdString();
            const RedPixels red = RedPixelsOf(page);
            ASSERT_GT(red.count, 0) << "no red bonus numbers";
            EXPECT_GT(red.darkAbove, 0) << "the heading is not black";
            EXPECT_GT(red.darkBeside, 0) << "line 1 is not black before its bonus";
            if (!first) {
                first = red;
                continue;
            }
            EXPECT_EQ(red.count, first->count);
            EXPECT_EQ(red.firstRow, first->firstRow);
            EXPECT_TRUE(red.mask == first->mask) << "other texts are red than in the first print";
        }
    }

    QString pdftoppm_;
    QTemporaryDir folder_;
    std::vector<QString> pdfs_;
};

class RepeatedPrint : public DrawnPrints, public testing::WithParamInterface<RepeatCase> {
protected:
    void SetUp() override
    {
        DrawnPrints::SetUp();
        if (!IsSkipped()) {
            ASSERT_TRUE(ui.ShowActive());
        }
    }

    void TearDown() override { ui.window.reset(); }

    WindowWithDoubles ui;
};

TEST_P(RepeatedPrint, DrawsOnlyTheBonusNumbersRedEveryTime)
{
    ui.Generate();
    for (const Step step : GetParam().steps) {
        ui.printer.qtDialog = step == Step::CancelQtsDialog;
        if (step == Step::CancelQtsDialog) {
            test::WhenModalShown<QPrintDialog>(ui.window.get(), [](QPrintDialog& dialog) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            });
        } else {
            ui.printer.answers.push_back(NextPdf());
        }
        // The offscreen platform gives the activation back to no window when a dialog closes.
        ASSERT_TRUE(ui.ShowActive());
        QTest::keyClick(ui.window.get(), Qt::Key_P, Qt::ControlModifier);
    }
    ASSERT_TRUE(ui.messages.shown.empty());
    ExpectEveryPrintLikeTheFirst();
}

// One printer kept for the next job, as the program keeps a system printer:
// its engine still holds what the last job left.
TEST_F(DrawnPrints, AKeptPrinterDrawsTheNextJobAsTheFirst)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const std::vector<PrintPage> pages =
        SetsPrintout(test::SampleSets(), {QStringLiteral("Lotto Ballix: 100 sets")},
                     printer.pageLayout().paintRect(QPageLayout::Point).size());
    for (int job = 0; job < 2; ++job) {
        printer.setOutputFileName(NextPdf());
        ASSERT_TRUE(PaintPages(printer, pages));
    }
    ExpectEveryPrintLikeTheFirst();
}

INSTANTIATE_TEST_SUITE_P(PrintSets, RepeatedPrint, testing::ValuesIn(kRepeats), test::CaseName);

}  // namespace
}  // namespace lotto
