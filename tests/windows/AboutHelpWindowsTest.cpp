// SPDX-License-Identifier: MIT
#include "FaceStandIns.h"
#include "NamedCases.h"
#include "Twips.h"
#include "frmAbout.h"
#include "frmHelp.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace lotto {
namespace {

const QString kDescription = QStringLiteral(
    "This is a simple lotto number generator. Click on the \"Generate\" button and the program "
    "creates a 100 sets of lotto numbers which you can then save and play yourself or match the "
    "up with the winning lotto numbers. ");

// The frame both windows share, and what sets them apart.
struct FrameCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    const char* caption;
    int clientWidth, clientHeight;
};

using test::PrintTo;

const FrameCase kFrames[] = {
    {"frmAbout", [] { return std::make_unique<frmAbout>(); }, "About Lotto Ballix", 4680, 4185},
    {"frmHelp", [] { return std::make_unique<frmHelp>(); }, "Help", 4680, 3030},
};

class WindowFrame : public testing::TestWithParam<FrameCase> {
protected:
    void SetUp() override
    {
        window = GetParam().make();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override { window.reset(); }

    std::unique_ptr<QWidget> window;
};

TEST_P(WindowFrame, HasItsCaptionAndClientSizeAndOnlyACloseButtonAtEveryScale)
{
    const FrameCase& c = GetParam();
    EXPECT_EQ(window->windowTitle(), c.caption);
    const QSize client(TwipsToPixels(c.clientWidth), TwipsToPixels(c.clientHeight));
    EXPECT_EQ(window->size(), client);
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    window->resize(client * 2);
    EXPECT_EQ(window->size(), client);
    window->resize(client / 2);
    EXPECT_EQ(window->size(), client);
}

TEST_P(WindowFrame, KeysDoNotCloseIt)
{
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(window->windowHandle(), key);
        EXPECT_TRUE(window->isVisible()) << key;
    }
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
}

TEST_P(WindowFrame, ShowsTheHelpIconAtEverySize)
{
    const QIcon icon = window->windowIcon();
    for (int size : {16, 24, 32, 48}) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(image.size(), QSize(size, size)) << size;
        // A white mark on a blue disc: the centre is opaque, the corners clear.
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
    }
    const QImage large = icon.pixmap(QSize(48, 48)).toImage();
    const QColor disc = large.pixelColor(24, 6);
    EXPECT_GT(disc.blue(), disc.red() + 60) << "the disc is blue";
}

INSTANTIATE_TEST_SUITE_P(AboutAndHelp, WindowFrame, testing::ValuesIn(kFrames), test::CaseName);

class AboutWindow : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<frmAbout>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override { window.reset(); }

    QLabel* Control(const char* name) const { return window->findChild<QLabel*>(name); }

    std::unique_ptr<frmAbout> window;
};

// The About window's controls, in twips within the client area.
struct AboutControlCase {
    const char* name;
    int left, top, width, height;
    bool underlined;
    const char* caption;  // nullptr: checked on its own
};

const AboutControlCase kAboutControls[] = {
    {"Label1", 120, 240, 1215, 255, true, "Description"},
    {"Label3", 120, 600, 4095, 1575, false, nullptr},
    {"Label2", 120, 2280, 1215, 255, true, "Credits"},
    {"Label4", 120, 2640, 3375, 495, false, nullptr},
    {"Picture1", 120, 3000, 855, 1095, false, ""},
};

class AboutControl : public AboutWindow, public testing::WithParamInterface<AboutControlCase> {};

TEST_P(AboutControl, StandsAtItsTwipRectangleInVerdanaAtEveryScale)
{
    const AboutControlCase& c = GetParam();
    QLabel* control = Control(c.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), window.get());
    EXPECT_EQ(control->geometry(), QRect(TwipsToPixels(c.left), TwipsToPixels(c.top),
                                         TwipsToPixels(c.width), TwipsToPixels(c.height)));
    const QFont font = control->font();
    EXPECT_TRUE(test::DrawsIn(font, test::kVerdana));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(font.underline(), c.underlined);
    if (c.caption) {
        EXPECT_EQ(control->text(), c.caption);
    }
}

INSTANTIATE_TEST_SUITE_P(AboutWindow, AboutControl, testing::ValuesIn(kAboutControls),
                         test::CaseName);

TEST_F(AboutWindow, IsWhiteInVerdana)
{
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_TRUE(test::DrawsIn(window->font(), test::kVerdana));
    EXPECT_DOUBLE_EQ(window->font().pointSizeF(), 9.75);
    EXPECT_EQ(window->font().weight(), QFont::Normal);
    const QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() - 2, 2), QColor(255, 255, 255));
}

TEST_F(AboutWindow, DescriptionIsTheExactTextAndWrapsWithinItsLabelAtEveryScale)
{
    QLabel* label = Control("Label3");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), kDescription);
    EXPECT_EQ(label->text().size(), 214);
    EXPECT_TRUE(label->text().endsWith(QStringLiteral("numbers. ")));
    EXPECT_EQ(label->text().count(QLatin1Char('"')), 2);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);

    // Wider than the label on one line, so it must wrap, and wrapped at word
    // boundaries it fits the label's height.
    const QFontMetrics metrics(label->font());
    EXPECT_GT(metrics.horizontalAdvance(label->text()), label->width());
    EXPECT_TRUE(label->wordWrap());
    const QRect wrapped =
        metrics.boundingRect(QRect(0, 0, label->width(), 10000),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
    EXPECT_LE(wrapped.width(), label->width());
    EXPECT_LE(wrapped.height(), label->height());
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

TEST_F(AboutWindow, CreditIsOneLineClearOfThePictureAtEveryScale)
{
    QLabel* credit = Control("Label4");
    QLabel* picture = Control("Picture1");
    ASSERT_NE(credit, nullptr);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(credit->text().trimmed().isEmpty());
    EXPECT_FALSE(credit->text().contains(QLatin1Char('\n')));
    const QFontMetrics metrics(credit->font());
    EXPECT_LE(metrics.horizontalAdvance(credit->text()), credit->width());
    EXPECT_LE(credit->y() + metrics.height(), picture->y());
    // The picture box lies over the credit label's lowest 135 twips.
    EXPECT_EQ(credit->geometry().bottom() + 1 - picture->y(), TwipsToPixels(135));
    const QPoint overlap(picture->x() + 2, picture->y() + 2);
    EXPECT_EQ(window->childAt(overlap), picture);
}

// A system whose window colour is not white, so that the picture box's
// background can be told from the About window's own white.
class AboutOnTintedSystem : public AboutWindow {
protected:
    void SetUp() override
    {
        saved = QApplication::palette();
        QPalette tinted = saved;
        tinted.setColor(QPalette::Base, QColor(255, 255, 200));
        tinted.setColor(QPalette::Text, QColor(0, 0, 120));
        QApplication::setPalette(tinted);
        AboutWindow::SetUp();
    }
    void TearDown() override
    {
        AboutWindow::TearDown();
        QApplication::setPalette(saved);
    }

    QPalette saved;
};

TEST_F(AboutOnTintedSystem, PictureShowsTheFaceUnscaledAtItsTopLeft)
{
    QLabel* picture = Control("Picture1");
    ASSERT_NE(picture, nullptr);
    const QImage face(QStringLiteral(":/lotto/face.png"));
    ASSERT_EQ(face.size(), QSize(53, 68));
    EXPECT_EQ(picture->frameShape(), QFrame::NoFrame);

    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), picture->size());
    const QImage expected = face.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(0, 0, 53, 68), expected);
    const QColor windowColour(255, 255, 200);
    EXPECT_EQ(shown.pixelColor(54, 10), windowColour);
    EXPECT_EQ(shown.pixelColor(10, 69), windowColour);
    EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() - 1), windowColour);
    EXPECT_EQ(picture->palette().color(picture->foregroundRole()), QColor(0, 0, 120));
}

TEST_F(AboutWindow, ControlsFollowTheTabOrder)
{
    QStringList order;
    for (QWidget* w = window->nextInFocusChain(); w != window.get(); w = w->nextInFocusChain())
        order << w->objectName();
    EXPECT_EQ(order, (QStringList{"Label1", "Label2", "Picture1", "Label3", "Label4"}));
}

TEST(HelpWindow, IsEmpty)
{
    frmHelp window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.findChildren<QObject*>().isEmpty());
    // Nothing is drawn on it: every pixel has the background colour.
    const QImage shot = window.grab().toImage();
    const QRgb background = shot.pixel(0, 0);
    EXPECT_EQ(QColor(background), window.palette().color(QPalette::Window));
    int others = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            others += shot.pixel(x, y) != background;
    }
    EXPECT_EQ(others, 0);
}

}  // namespace
}  // namespace lotto
