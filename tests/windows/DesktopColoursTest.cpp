// SPDX-License-Identifier: MIT
// The program under a light and a dark desktop palette: every text it shows
// stands out from the background it is drawn on, and the pages are the
// desktop's button face, joined by their selected tab.
#include "NamedCases.h"
#include "TabContainer.h"
#include "TextRoom.h"
#include "WindowDoubles.h"
#include "frmAbout.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <tuple>

namespace lotto {
namespace {

using test::Shape;
using test::WindowWithDoubles;

// The relative luminance and contrast ratio of the Web Content Accessibility Guidelines.
double Luminance(const QColor& colour)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastRatio, FollowsTheGuidelinesFormula)
{
    EXPECT_NEAR(Contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Contrast(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(Contrast(QColor(255, 0, 0), Qt::white), 4.0, 0.01);
    EXPECT_NEAR(Contrast(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
}

struct Measured {
    QColor background;
    QColor text;
    double ratio = 1;
};

// In the box around a text, most pixels show the background; the pixel that
// stands out most from it is the text's own colour (the rest is its
// anti-aliased edge).
Measured MeasureText(const QImage& image, const QRect& box)
{
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[image.pixel(x, y)];
    Measured m;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            m.background = QColor(it.key());
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = Contrast(QColor(it.key()), m.background);
        if (ratio > m.ratio) {
            m.ratio = ratio;
            m.text = QColor(it.key());
        }
    }
    return m;
}

// Fusion's light palette, and the dark one that GTK's Adwaita:dark theme
// hands a Qt program on X11 (measured through the gtk3 platform theme).
QPalette LightPalette()
{
    return QApplication::style()->standardPalette();
}

QPalette DarkPalette()
{
    struct Role {
        QPalette::ColorRole role;
        QColor active, disabled;
    };
    const Role roles[] = {
        {QPalette::WindowText, {240, 240, 240}, {130, 130, 130}},
        {QPalette::Button, {50, 50, 50}, {50, 50, 50}},
        {QPalette::Light, {75, 75, 75}, {75, 75, 75}},
        {QPalette::Midlight, {42, 42, 42}, {42, 42, 42}},
        {QPalette::Dark, {33, 33, 33}, {190, 190, 190}},
        {QPalette::Mid, {38, 38, 38}, {38, 38, 38}},
        {QPalette::Text, {240, 240, 240}, {130, 130, 130}},
        {QPalette::BrightText, {75, 75, 75}, {75, 75, 75}},
        {QPalette::ButtonText, {240, 240, 240}, {130, 130, 130}},
        {QPalette::Base, {36, 36, 36}, {50, 50, 50}},
        {QPalette::Window, {50, 50, 50}, {50, 50, 50}},
        {QPalette::Shadow, {25, 25, 25}, {37, 37, 37}},
        {QPalette::Highlight, {48, 140, 198}, {145, 145, 145}},
        {QPalette::HighlightedText, {240, 240, 240}, {240, 240, 240}},
        {QPalette::Link, {48, 140, 198}, {48, 140, 198}},
        {QPalette::AlternateBase, {43, 43, 43}, {43, 43, 43}},
        {QPalette::PlaceholderText, {240, 240, 240}, {240, 240, 240}},
    };
    QPalette dark;
    for (const Role& r : roles) {
        dark.setColor(QPalette::Active, r.role, r.active);
        dark.setColor(QPalette::Inactive, r.role, r.active);
        dark.setColor(QPalette::Disabled, r.role, r.disabled);
    }
    return dark;
}

struct DesktopPalette {
    const char* name;
    QPalette (*make)();
};

using test::PrintTo;

const DesktopPalette kPalettes[] = {{"light", LightPalette}, {"dark", DarkPalette}};

enum class View { GeneratePage, MatchPage, MenuBar, FileMenu, AboutMenu, About };

enum class Kind { Shaped, Viewport, MenuBarEntry, MenuEntry };

// A text the program shows, where it shows it.
struct TextCase {
    const char* name;
    View view;
    const char* object;
    Kind kind;
    Shape shape;  // for Kind::Shaped
    int tab;      // for a tab caption
    double minimum;
};

// The normal-text level of the guidelines. The bonus number keeps the red on
// white that the window is drawn with (4.0 : 1): fixed, so no palette can
// make it worse, and held to the guidelines' level for large, bold text.
constexpr double kReadable = 4.5;
constexpr double kBonusRed = 3.0;

const TextCase kTexts[] = {
    {"tab_generate_numbers_selected", View::GeneratePage, "SSTab1", Kind::Shaped, Shape::Tab, 0,
     kReadable},
    {"tab_match_numbers", View::GeneratePage, "SSTab1", Kind::Shaped, Shape::Tab, 1, kReadable},
    {"bonus_label_generate", View::GeneratePage, "Label2", Kind::Shaped, Shape::Label, 0,
     kReadable},
    {"number_box", View::GeneratePage, "textNums(0)", Kind::Shaped, Shape::NumberBox, 0, kReadable},
    {"bonus_number_box", View::GeneratePage, "textNums(5)", Kind::Shaped, Shape::NumberBox, 0,
     kBonusRed},
    {"set_list", View::GeneratePage, "lstNums", Kind::Viewport, Shape::Label, 0, kReadable},
    {"generate_button", View::GeneratePage, "cmdGen", Kind::Shaped, Shape::Button, 0, kReadable},
    {"tab_generate_numbers", View::MatchPage, "SSTab1", Kind::Shaped, Shape::Tab, 0, kReadable},
    {"tab_match_numbers_selected", View::MatchPage, "SSTab1", Kind::Shaped, Shape::Tab, 1,
     kReadable},
    {"bonus_label_match", View::MatchPage, "Label1", Kind::Shaped, Shape::Label, 0, kReadable},
    {"winning_box", View::MatchPage, "txtWinNums(0)", Kind::Shaped, Shape::NumberBox, 0, kReadable},
    {"winning_box_5", View::MatchPage, "txtWinNums(5)", Kind::Shaped, Shape::NumberBox, 0,
     kReadable},
    {"winning_bonus_box", View::MatchPage, "txtWinNums(6)", Kind::Shaped, Shape::NumberBox, 0,
     kReadable},
    {"search_button", View::MatchPage, "cmdSearch", Kind::Shaped, Shape::Button, 0, kReadable},
    {"summary_label", View::MatchPage, "lblResults", Kind::Shaped, Shape::Label, 0, kReadable},
    {"search_report", View::MatchPage, "txtResults", Kind::Viewport, Shape::Label, 0, kReadable},
    {"menu_bar_file", View::MenuBar, "mnuFile", Kind::MenuBarEntry, Shape::Label, 0, kReadable},
    {"menu_bar_about", View::MenuBar, "mnuAbout", Kind::MenuBarEntry, Shape::Label, 0, kReadable},
    {"menu_new", View::FileMenu, "mnuNew", Kind::MenuEntry, Shape::Label, 0, kReadable},
    {"menu_save", View::FileMenu, "mnuSave", Kind::MenuEntry, Shape::Label, 0, kReadable},
    {"menu_exit", View::FileMenu, "mnuExit", Kind::MenuEntry, Shape::Label, 0, kReadable},
    {"menu_lotto_ballix", View::AboutMenu, "mnuLotto", Kind::MenuEntry, Shape::Label, 0, kReadable},
    {"about_description_heading", View::About, "Label1", Kind::Shaped, Shape::Label, 0, kReadable},
    {"about_description", View::About, "Label3", Kind::Shaped, Shape::Label, 0, kReadable},
    {"about_credits_heading", View::About, "Label2", Kind::Shaped, Shape::Label, 0, kReadable},
    {"about_credit", View::About, "Label4", Kind::Shaped, Shape::Label, 0, kReadable},
};

// The window built under one of the desktop palettes, and the application's
// own palette put back afterwards for the next case.
template <typename Case>
class UnderPalette : public testing::TestWithParam<std::tuple<DesktopPalette, Case>> {
protected:
    void SetUp() override
    {
        saved_ = QApplication::palette();
        QApplication::setPalette(std::get<0>(this->GetParam()).make());
        ui_ = std::make_unique<WindowWithDoubles>();
    }
    void TearDown() override
    {
        ui_.reset();
        QApplication::setPalette(saved_);
    }

    QPalette saved_;
    std::unique_ptr<WindowWithDoubles> ui_;
};

class TextContrast : public UnderPalette<TextCase> {
protected:
    void TearDown() override
    {
        if (menu_)
            menu_->hide();
        about_.reset();
        UnderPalette::TearDown();
    }

    // Shows the view with text in every control the case may look at, and
    // returns its picture and the widget it was taken of. Every command the
    // view shows is enabled: the guidelines leave disabled controls out.
    std::pair<QImage, QWidget*> Render(View view)
    {
        frmMain& window = *ui_->window;
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto* tabs = window.findChild<TabContainer*>(QStringLiteral("SSTab1"));
        auto* generate = window.findChild<QPushButton*>(QStringLiteral("cmdGen"));
        if (view != View::GeneratePage) {
            generate->click();
        } else {
            auto* list = window.findChild<QListWidget*>(QStringLiteral("lstNums"));
            list->addItems({QStringLiteral("07     12     23     31     40     45     "),
                            QStringLiteral("01     02     03     04     05     06     ")});
            for (QLineEdit* box : window.findChildren<QLineEdit*>())
                if (box->objectName().startsWith(QStringLiteral("textNums")))
                    box->setText(QStringLiteral("48"));
        }
        if (view == View::MatchPage) {
            tabs->SetCurrentIndex(1);
            for (QLineEdit* box : window.findChildren<QLineEdit*>())
                if (box->objectName().startsWith(QStringLiteral("txtWinNums")))
                    box->setText(QStringLiteral("48"));
            window.findChild<QPlainTextEdit*>(QStringLiteral("txtResults"))
                ->setPlainText(QStringLiteral("There were 3 numbers in set -> 13"));
        }
        QWidget* shown = &window;
        if (view == View::FileMenu || view == View::AboutMenu) {
            menu_ = window.findChild<QMenu*>(
                QString::fromLatin1(view == View::FileMenu ? "mnuFile" : "mnuAbout"));
            menu_->popup(window.mapToGlobal(QPoint(0, 0)));
            EXPECT_TRUE(QTest::qWaitForWindowExposed(menu_));
            shown = menu_;
        } else if (view == View::About) {
            about_ = std::make_unique<frmAbout>();
            about_->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(about_.get()));
            shown = about_.get();
        }
        return {shown->grab().toImage(), shown};
    }

    // Where the case's text stands, in the coordinates of the shown widget.
    QRect TextBox(const TextCase& c, QWidget& shown)
    {
        switch (c.kind) {
        case Kind::Shaped: {
            QWidget* control = shown.findChild<QWidget*>(QString::fromLatin1(c.object));
            if (!control)
                return {};
            if (c.shape == Shape::Tab)
                control = static_cast<TabContainer*>(control)->Strip();
            const QRect room = test::TextRoom(*control, c.shape, c.tab);
            const QRect text = QFontMetrics(control->font())
                                   .boundingRect(room, test::TextFlags(*control),
                                                 test::ShownText(*control, c.shape, c.tab));
            return QRect(control->mapTo(&shown, text.topLeft()), text.size());
        }
        case Kind::Viewport: {
            auto* view = shown.findChild<QAbstractScrollArea*>(QString::fromLatin1(c.object));
            if (!view)
                return {};
            QWidget* port = view->viewport();
            return QRect(port->mapTo(&shown, QPoint(0, 0)), port->size());
        }
        case Kind::MenuBarEntry: {
            QMenuBar* bar = static_cast<QMainWindow&>(shown).menuBar();
            auto* menu = shown.findChild<QMenu*>(QString::fromLatin1(c.object));
            if (!menu)
                return {};
            const QRect entry = bar->actionGeometry(menu->menuAction());
            return QRect(bar->mapTo(&shown, entry.topLeft()), entry.size());
        }
        case Kind::MenuEntry: {
            auto& menu = static_cast<QMenu&>(shown);
            for (QAction* action : menu.actions())
                if (action->objectName() == QLatin1String(c.object))
                    return menu.actionGeometry(action);
            return {};
        }
        }
        return {};
    }

    std::unique_ptr<frmAbout> about_;
    QMenu* menu_ = nullptr;
};

TEST_P(TextContrast, StandsOutFromItsBackground)
{
    const TextCase& c = std::get<1>(GetParam());
    auto [image, shown] = Render(c.view);
    const QRect box = TextBox(c, *shown);
    ASSERT_FALSE(box.isEmpty()) << c.object << " not found";
    const qreal scale = image.devicePixelRatio();
    const QRect pixels =
        QRectF(QPointF(box.topLeft()) * scale, QSizeF(box.size()) * scale).toAlignedRect() &
        image.rect();
    const Measured m = MeasureText(image, pixels);
    RecordProperty("background", m.background.name().toStdString());
    RecordProperty("text", m.text.name().toStdString());
    RecordProperty("ratio", QString::number(m.ratio, 'f', 2).toStdString());
    EXPECT_GE(m.ratio, c.minimum) << "text " << m.text.name().toStdString() << " on "
                                  << m.background.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Palettes, TextContrast,
                         testing::Combine(testing::ValuesIn(kPalettes), testing::ValuesIn(kTexts)),
                         test::CaseName);

// A page, shown, in the window around it.
struct PageCase {
    const char* name;
    int page;
};

const PageCase kPages[] = {{"generate_numbers", 0}, {"match_numbers", 1}};

class PageFace : public UnderPalette<PageCase> {};

int Distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

TEST_P(PageFace, IsTheButtonColourAndItsTabJoinsIt)
{
    const int page = std::get<1>(GetParam()).page;
    frmMain& window = *ui_->window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* tabs = window.findChild<TabContainer*>(QStringLiteral("SSTab1"));
    tabs->SetCurrentIndex(page);
    // Whole pixels only: the checks read single rows and columns.
    ASSERT_EQ(window.devicePixelRatio(), 1);
    const QImage shot = window.grab().toImage();
    const auto at = [&](int x, int y) { return shot.pixel(tabs->mapTo(&window, QPoint(x, y))); };

    const QRgb face = QApplication::palette().color(QPalette::Button).rgb();
    const int strip = tabs->Strip()->height();
    const int w = tabs->width();
    const int h = tabs->height();
    // Where no control stands on either page: under the tabs, at the left
    // edge and in the bottom-right corner.
    for (const QPoint p : {QPoint(w / 2, strip + 6), QPoint(20, strip + 12), QPoint(w - 6, h - 8)})
        EXPECT_EQ(QColor(at(p.x(), p.y())).name(), QColor(face).name())
            << "page at " << p.x() << ", " << p.y();

    // Down the selected tab, beside its caption, and on into the page: the
    // colour changes only by the style's gentle shading, never in a step.
    const QRect tab = tabs->Strip()->tabRect(page);
    const int x = tab.left() + 4;
    for (int y = tab.center().y(); y < strip + 6; ++y)
        EXPECT_LE(Distance(at(x, y), at(x, y + 1)), 2)
            << "a step between rows " << y << " and " << y + 1;

    // The window's own grey stays beside the tabs.
    EXPECT_EQ(QColor(at(w - 4, strip / 2)).name(), QColor(224, 224, 224).name());
}

// The desktop changes its colours while the window is open.
TEST(PageFaceChange, FollowsTheDesktopPalette)
{
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(LightPalette());
    WindowWithDoubles ui;
    ui.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ui.window.get()));
    QApplication::setPalette(DarkPalette());
    auto* tabs = ui.Find<TabContainer>(QStringLiteral("SSTab1"));
    const QImage shot = tabs->grab().toImage();
    const QColor page = shot.pixelColor(20, tabs->Strip()->height() + 12);
    const QColor label = tabs->palette().color(QPalette::WindowText);
    QApplication::setPalette(saved);
    EXPECT_EQ(page.name(), DarkPalette().color(QPalette::Button).name());
    EXPECT_EQ(label.name(), DarkPalette().color(QPalette::ButtonText).name());
}

INSTANTIATE_TEST_SUITE_P(Palettes, PageFace,
                         testing::Combine(testing::ValuesIn(kPalettes), testing::ValuesIn(kPages)),
                         test::CaseName);

}  // namespace
}  // namespace lotto
