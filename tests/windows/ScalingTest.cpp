// SPDX-License-Identifier: MIT
// These tests run at every scale factor that tests/CMakeLists.txt gives them
// through QT_SCALE_FACTOR, beside the tests of the controls' places.
#include "FaceStandIns.h"
#include "NamedCases.h"
#include "TabContainer.h"
#include "TextRoom.h"
#include "WindowDoubles.h"
#include "frmAbout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace lotto {
namespace {

using test::Shape;
using test::TextRoom;
using test::WindowWithDoubles;

double ScaleFactor()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

// Both windows with text, shown.
class Scaling : public testing::Test {
protected:
    void SetUp() override
    {
        ui.window->show();
        about->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ui.window.get()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(about.get()));
    }
    void TearDown() override
    {
        about.reset();
        ui.window.reset();
    }

    WindowWithDoubles ui;
    std::unique_ptr<frmAbout> about = std::make_unique<frmAbout>();
};

TEST_F(Scaling, DrawsAtEveryScale)
{
    EXPECT_DOUBLE_EQ(ui.window->devicePixelRatioF(), ScaleFactor());
    EXPECT_DOUBLE_EQ(about->devicePixelRatioF(), ScaleFactor());
}

struct FitCase {
    const char* name;
    bool about;
    const char* object;
    Shape shape;
    const char* text;  // nullptr: the control's own text; for a number box, every number
    int tab;
};

using test::PrintTo;

const FitCase kFits[] = {
    {"bonus_label_generate", false, "Label2", Shape::Label, nullptr, 0},
    {"bonus_label_match", false, "Label1", Shape::Label, nullptr, 0},
    {"summary_before_a_search", false, "lblResults", Shape::Label, nullptr, 0},
    {"summary_longest", false, "lblResults", Shape::Label, "Search Results: 100 /100 found!", 0},
    {"generate_button", false, "cmdGen", Shape::Button, nullptr, 0},
    {"search_button", false, "cmdSearch", Shape::Button, nullptr, 0},
    {"tab_generate_numbers", false, "SSTab1", Shape::Tab, nullptr, 0},
    {"tab_match_numbers", false, "SSTab1", Shape::Tab, nullptr, 1},
    {"number_box", false, "textNums(0)", Shape::NumberBox, nullptr, 0},
    {"bonus_number_box", false, "textNums(5)", Shape::NumberBox, nullptr, 0},
    {"winning_box", false, "txtWinNums(0)", Shape::NumberBox, nullptr, 0},
    {"about_description_heading", true, "Label1", Shape::Label, nullptr, 0},
    {"about_description", true, "Label3", Shape::Label, nullptr, 0},
    {"about_credits_heading", true, "Label2", Shape::Label, nullptr, 0},
    {"about_credit", true, "Label4", Shape::Label, nullptr, 0},
};

class TextFit : public Scaling, public testing::WithParamInterface<FitCase> {};

TEST_P(TextFit, ShowsWholeInItsControlAtEveryScale)
{
    const FitCase& c = GetParam();
    QWidget* window = c.about ? static_cast<QWidget*>(about.get()) : ui.window.get();
    QWidget* control = window->findChild<QWidget*>(c.object);
    ASSERT_NE(control, nullptr);
    if (!c.about) {
        ui.ShowASet();
        ui.ShowPageOf(*control);
    }
    if (c.shape == Shape::Tab)
        control = static_cast<TabContainer*>(control)->Strip();

    QStringList texts;
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (c.text) {
        texts << QString::fromUtf8(c.text);
    } else if (c.shape == Shape::NumberBox) {
        for (int n = 0; n <= 49; ++n)
            texts << QString::number(n);
    } else if (c.shape == Shape::Tab) {
        texts << static_cast<QTabBar*>(control)->tabText(c.tab);
    } else if (c.shape == Shape::Button) {
        texts << static_cast<QPushButton*>(control)->text();
    } else {
        texts << static_cast<QLabel*>(control)->text();
    }
    if (c.shape == Shape::Label || c.shape == Shape::NumberBox)
        flags = test::TextFlags(*control);

    const QRect room = TextRoom(*control, c.shape, c.tab);
    const QFontMetrics metrics(control->font());
    for (const QString& text : texts) {
        const QRect needed = metrics.boundingRect(room, flags, text);
        EXPECT_TRUE(room.contains(needed))
            << '"' << text.toStdString() << "\" needs " << needed.width() << " x "
            << needed.height() << " in " << room.width() << " x " << room.height() << " ("
            << control->font().family().toStdString() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Scaling, TextFit, testing::ValuesIn(kFits), test::CaseName);

// How wide the drawn text of one line is in a picture of the list: from the
// leftmost to the rightmost pixel that stands out from the background.
int InkWidth(const QImage& shown, const QRect& line)
{
    const int background = qGray(shown.pixel(line.left(), line.top()));
    int first = line.right() + 1;
    int last = line.left() - 1;
    for (int y = line.top(); y <= line.bottom(); ++y) {
        for (int x = line.left(); x <= line.right(); ++x) {
            if (std::abs(qGray(shown.pixel(x, y)) - background) > 96) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return last - first + 1;
}

// The same, for the text drawn alone in a wide picture: what the line would
// show with no edge to cut it.
int InkWidthUncut(const QString& text, const QFont& font, double ratio)
{
    const QFontMetrics metrics(font);
    QImage picture(
        (QSizeF(metrics.horizontalAdvance(text) + 20, metrics.height()) * ratio).toSize(),
        QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(10, metrics.ascent()), text);
    }
    return InkWidth(picture, picture.rect());
}

// Every line shows its six numbers whole beside the list's scroll bar, in
// every style this Qt has (Windows' own among them, where its wide scroll
// bar once hid the sixth), while the list keeps its place and its font.
TEST(ListLines, ShowAllSixNumbersInEveryStyleAtEveryScale)
{
    const QString original = QApplication::style()->name();
    for (const QString& key : QStyleFactory::keys()) {
        SCOPED_TRACE(key.toStdString());
        QApplication::setStyle(key);
        WindowWithDoubles ui;
        ui.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ui.window.get()));
        ui.Generate();
        QListWidget* list = ui.lstNums();
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->verticalScrollBar()->isVisible(); }));
        EXPECT_TRUE(test::DrawsIn(list->font(), test::kVerdana));
        EXPECT_DOUBLE_EQ(list->font().pointSizeF(), 9.75);

        const QImage shown = list->viewport()->grab().toImage();
        const double ratio = shown.devicePixelRatio();
        for (int row = 0; row < list->count(); ++row) {
            const QRect item = list->visualItemRect(list->item(row));
            if (item.bottom() >= list->viewport()->height())
                break;
            const QRect pixels(QPoint(0, qCeil(item.top() * ratio)),
                               QPoint(shown.width() - 1, qFloor((item.bottom() + 1) * ratio) - 1));
            const QString text = list->item(row)->text().trimmed();
            EXPECT_GE(InkWidth(shown, pixels) + 1, InkWidthUncut(text, list->font(), ratio))
                << "line " << row + 1 << " \"" << text.toStdString() << "\" in a viewport of "
                << list->viewport()->width() << " px (" << list->font().family().toStdString()
                << ")";
        }
    }
    QApplication::setStyle(original);
}

}  // namespace
}  // namespace lotto
