// SPDX-License-Identifier: MIT
// The sweep's texts pasted into the real winning boxes on the offscreen
// window, each box left afterwards: what the box shows must be what the
// engine's rules give for what the box took.
#include "EntryRuleCases.h"
#include "SweepTexts.h"
#include "TabContainer.h"
#include "WindowDoubles.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace lotto {
namespace {

using test::WindowWithDoubles;

std::string Locks(const WinningBoxes& boxes)
{
    return test::LockPattern([&](std::size_t k) { return boxes.Locked(k); });
}

class BoxInputSweep : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ui.ShowActive());
        ui.SSTab1()->SetCurrentIndex(1);
    }

    void TearDown() override
    {
        ui.window.reset();
        QApplication::clipboard()->clear();
    }

    // Into box k by mouse, its text replaced by the clipboard's, then out to
    // the report box, which runs no rules of its own.
    void PasteAndLeave(std::size_t k, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::mouseClick(ui.WinningBox(k), Qt::LeftButton);
        QTest::keyClick(ui.WinningBox(k), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui.WinningBox(k), Qt::Key_V, Qt::ControlModifier);
        took = ui.WinningBox(k)->text();
        QTest::mouseClick(ui.txtResults()->viewport(), Qt::LeftButton);
    }

    // Whether the seven boxes show the window's own model, text and lock.
    bool ShowTheModel() const
    {
        const WinningBoxes& model = ui.window->Winning();
        for (std::size_t k = 0; k < kWinningBoxCount; ++k) {
            if (ui.WinningBox(k)->text().toStdString() != model.Text(k) ||
                ui.WinningBox(k)->isReadOnly() != model.Locked(k))
                return false;
        }
        return true;
    }

    WindowWithDoubles ui;
    QString took;
};

// Every text of the sweep, each into one box in turn, after the boxes were
// filled with 1 to 7; later texts meet what the earlier ones left.
TEST_F(BoxInputSweep, BoxesShowWhatTheRulesGiveForWhatTheyTook)
{
    for (std::size_t k = 0; k < kWinningBoxCount; ++k)
        PasteAndLeave(k, QString::number(k + 1));
    ASSERT_TRUE(ShowTheModel());

    const std::vector<std::string> texts = test::SweepTexts();
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const std::size_t k = t % kWinningBoxCount;
        const QString text = QString::fromUtf8(texts[t]);
        WinningBoxes expected = ui.window->Winning();
        PasteAndLeave(k, text);
        const std::string where = "box " + std::to_string(k) + ", text " + test::Escaped(texts[t]);
        ASSERT_EQ(took, text.left(kWinningBoxMaxLength)) << where;
        expected.Type(k, took.toStdString());
        expected.EntryRules(k);
        const WinningBoxes& model = ui.window->Winning();
        ASSERT_EQ(model.Texts(), expected.Texts()) << where;
        ASSERT_EQ(Locks(model), Locks(expected)) << where;
        ASSERT_TRUE(ShowTheModel()) << where;
    }
    std::cout << "[ sweep    ] pasted into the boxes and left: " << texts.size() << " texts\n";
}

}  // namespace
}  // namespace lotto
