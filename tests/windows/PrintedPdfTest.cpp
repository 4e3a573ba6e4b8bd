// SPDX-License-Identifier: MIT
#include "NamedCases.h"
#include "SetLine.h"
#include "WindowDoubles.h"

#include <QFile>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace lotto
