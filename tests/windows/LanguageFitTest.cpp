// SPDX-License-Identifier: MIT
// Every caption in every language the program speaks, at every scale factor
// that tests/windows/CMakeLists.txt gives the tests marked AtEveryScale: the
// design places each control by its twips, so a translation that does not
// fit must be made shorter.
#include "Languages.h"
#include "MatchPage.h"
#include "MatchSearch.h"
#include "NamedCases.h"
#include "ProgramTranslations.h"
#include "TabContainer.h"
#include "TextRoom.h"
#include "WindowDoubles.h"
#include "frmAbout.h"
#include "frmPrizes.h"
#include "frmTickets.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <tuple>

namespace lotto {
namespace {

using test::kLanguages;
using test::LanguageCase;
using test::Shape;
using test::TextRoom;
using test::WindowWithDoubles;

enum class Window { Main, About, Prizes, Tickets };

// What the control must hold besides its own text.
enum class Holds {
    OwnText,
    // The summary after a search that found every set, the longest one.
    LongestSummary,
    // Each entry of the list in turn.
    EveryEntry,
    // A title in the menu bar, the `index`th.
    MenuTitle,
};

struct ControlCase {
    const char* name;
    Window window;
    const char* object;
    Shape shape;
    Holds holds;
    int index;  // the tab, or the menu title
};

using test::PrintTo;

// clang-format off
const ControlCase kControls[] = {
    {"bonus_label_generate", Window::Main, "Label2", Shape::Label, Holds::OwnText, 0},
    {"bonus_label_match", Window::Main, "Label1", Shape::Label, Holds::OwnText, 0},
    {"summary_before_a_search", Window::Main, "lblResults", Shape::Label, Holds::OwnText, 0},
    {"summary_longest", Window::Main, "lblResults", Shape::Label, Holds::LongestSummary, 0},
    {"generate_button", Window::Main, "cmdGen", Shape::Button, Holds::OwnText, 0},
    {"search_button", Window::Main, "cmdSearch", Shape::Button, Holds::OwnText, 0},
    {"tab_generate_numbers", Window::Main, "SSTab1", Shape::Tab, Holds::OwnText, 0},
    {"tab_match_numbers", Window::Main, "SSTab1", Shape::Tab, Holds::OwnText, 1},
    {"menu_file", Window::Main, nullptr, Shape::Label, Holds::MenuTitle, 0},
    {"menu_about", Window::Main, nullptr, Shape::Label, Holds::MenuTitle, 1},
    {"about_description_heading", Window::About, "Label1", Shape::Label, Holds::OwnText, 0},
    {"about_description", Window::About, "Label3", Shape::Label, Holds::OwnText, 0},
    {"about_credits_heading", Window::About, "Label2", Shape::Label, Holds::OwnText, 0},
    {"about_credit", Window::About, "Label4", Shape::Label, Holds::OwnText, 0},
    {"prizes_game_label", Window::Prizes, "lblGame", Shape::Label, Holds::OwnText, 0},
    {"prizes_close_button", Window::Prizes, "cmdClose", Shape::Button, Holds::OwnText, 0},
    {"prizes_game_list", Window::Prizes, "cboGame", Shape::ComboBox, Holds::EveryEntry, 0},
    {"tickets_open_button", Window::Tickets, "cmdOpen", Shape::Button, Holds::OwnText, 0},
    {"tickets_listed_button", Window::Tickets, "cmdListed", Shape::Button, Holds::OwnText, 0},
    {"tickets_from_match_button", Window::Tickets, "cmdFromMatch", Shape::Button, Holds::OwnText, 0},
    {"tickets_check_button", Window::Tickets, "cmdCheck", Shape::Button, Holds::OwnText, 0},
    {"tickets_copy_button", Window::Tickets, "cmdCopy", Shape::Button, Holds::OwnText, 0},
    {"tickets_close_button", Window::Tickets, "cmdClose", Shape::Button, Holds::OwnText, 0},
    {"tickets_game_list", Window::Tickets, "cboGame", Shape::ComboBox, Holds::EveryEntry, 0},
};
// clang-format on

constexpr DrawnNumbers kDraw{{3, 11, 19, 27, 38, 45}, 8};

// The program speaking the row's language from before its windows are made,
// as it does from its start.
class TextFitInEachLanguage : public testing::TestWithParam<std::tuple<LanguageCase, ControlCase>> {
protected:
    void SetUp() override
    {
        translations.emplace(std::get<0>(GetParam()).language);
        ui.emplace();
        ui->window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ui->window.get()));
    }
    void TearDown() override
    {
        shown.reset();
        ui.reset();
        translations.reset();
    }

    QWidget& WindowOf(Window window)
    {
        switch (window) {
        case Window::Main: return *ui->window;
        case Window::About: shown = std::make_unique<frmAbout>(); break;
        case Window::Prizes:
            shown = std::make_unique<frmPrizes>(kDraw, SetTable{}, &ui->settings);
            break;
        case Window::Tickets:
            shown = std::make_unique<frmTickets>(
                TicketsSources{ui->messages, ui->cmDiag, ui->settings,
                               keptFolder.filePath(QStringLiteral("tickets.txt")).toStdString(),
                               [] { return WinningTexts{}; }, [] { return QStringList{}; }});
            break;
        }
        shown->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown.get()));
        return *shown;
    }

    std::optional<ProgramTranslations> translations;
    std::optional<WindowWithDoubles> ui;
    QTemporaryDir keptFolder;
    std::unique_ptr<QWidget> shown;
};

// The part of `room` (in the control's coordinates) that the control's
// parents leave on the screen: a tab can reach past the end of its strip.
QRect ShownPart(QWidget& control, QRect room)
{
    for (QWidget* parent = control.parentWidget(); parent; parent = parent->parentWidget())
        room &= QRect(control.mapFrom(parent, QPoint(0, 0)), parent->size());
    return room;
}

// Where the text stands in the room it is given, as the style lays it out.
void ExpectFits(const QRect& room, const QFont& font, int flags, const QString& text)
{
    const QRect needed = QFontMetrics(font).boundingRect(room, flags, text);
    EXPECT_TRUE(room.contains(needed))
        << '"' << text.toStdString() << "\" needs " << needed.width() << " x " << needed.height()
        << " in " << room.width() << " x " << room.height() << " (" << font.family().toStdString()
        << ")";
}

TEST_P(TextFitInEachLanguage, ShowsEveryCaptionWholeAtEveryScale)
{
    const ControlCase& c = std::get<1>(GetParam());
    QWidget& window = WindowOf(c.window);

    if (c.holds == Holds::MenuTitle) {
        QMenuBar* bar = ui->window->menuBar();
        const QList<QAction*> titles = bar->actions();
        ASSERT_LT(c.index, titles.size());
        const QRect room = ShownPart(*bar, bar->actionGeometry(titles[c.index]));
        // A title that does not fit moves into the bar's overflow button.
        EXPECT_TRUE(bar->rect().contains(room)) << titles[c.index]->text().toStdString();
        ExpectFits(room, bar->font(), Qt::AlignCenter | Qt::TextShowMnemonic,
                   titles[c.index]->text());
        return;
    }

    QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(c.object));
    ASSERT_NE(control, nullptr);
    if (c.window == Window::Main)
        ui->ShowPageOf(*control);
    if (c.shape == Shape::Tab)
        control = static_cast<TabContainer*>(control)->Strip();

    QStringList texts;
    if (c.holds == Holds::LongestSummary) {
        SearchResult everySet;
        for (std::size_t s = 0; s < kSetCount; ++s)
            everySet.listed.push_back({s, 3});
        texts << SearchSummaryText(everySet);
    } else if (c.holds == Holds::EveryEntry) {
        auto* list = static_cast<QComboBox*>(control);
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    } else {
        texts << test::ShownText(*control, c.shape, c.index);
    }
    const QRect room = ShownPart(*control, TextRoom(*control, c.shape, c.index));
    for (const QString& text : texts) {
        ASSERT_FALSE(text.isEmpty());
        ExpectFits(room, control->font(), test::TextFlags(*control), text);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitInEachLanguage,
                         testing::Combine(testing::ValuesIn(kLanguages),
                                          testing::ValuesIn(kControls)),
                         test::CaseName);

}  // namespace
}  // namespace lotto
