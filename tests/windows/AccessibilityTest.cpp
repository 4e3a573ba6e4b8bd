// SPDX-License-Identifier: MIT
#include "NamedCases.h"
#include "TabContainer.h"
#include "WindowDoubles.h"
#include "frmAbout.h"
#include "frmHelp.h"
#include "frmPrizes.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace lotto {
namespace {

using test::RandomScript;
using test::WindowWithDoubles;

// Every interface reached from the window's own, child by child, as a
// screen reader walks it. Controls are known by their object names.
struct AccessibleTree {
    std::map<QString, QAccessibleInterface*> named;
    std::vector<QAccessibleInterface*> all;
};

void Walk(QAccessibleInterface* node, AccessibleTree& tree)
{
    if (!node)
        return;
    tree.all.push_back(node);
    if (QObject* object = node->object(); object && !object->objectName().isEmpty())
        tree.named.emplace(object->objectName(), node);
    for (int i = 0; i < node->childCount(); ++i)
        Walk(node->child(i), tree);
}

AccessibleTree WalkFrom(QWidget& window)
{
    AccessibleTree tree;
    Walk(QAccessible::queryAccessibleInterface(&window), tree);
    return tree;
}

// Whether the node belongs to a window of its own that is not open, as the
// popup of a drop-down list is until it drops down.
bool InClosedPopup(QAccessibleInterface* node, const QWidget& window)
{
    for (; node; node = node->parent()) {
        if (auto* widget = qobject_cast<QWidget*>(node->object()))
            return widget->window() != &window && !widget->window()->isVisible();
    }
    return false;
}

QString Spoken(QAccessibleInterface* node)
{
    return node->text(QAccessible::Name);
}

enum class Window { Main, About, Help, Prizes };

// One window built fresh, shown, with its scripted services for the main one.
class AccessibleWindow {
public:
    explicit AccessibleWindow(Window which, RandomScript script = {}) : main_(std::move(script))
    {
        if (which == Window::About)
            other_ = std::make_unique<frmAbout>();
        else if (which == Window::Help)
            other_ = std::make_unique<frmHelp>();
        else if (which == Window::Prizes)
            other_ = std::make_unique<frmPrizes>(DrawnNumbers{{7, 12, 23, 31, 40, 45}, 3},
                                                 SetTable{}, &main_.settings);
        Get().show();
    }

    QWidget& Get() const { return other_ ? *other_ : *main_.window; }
    WindowWithDoubles& Main() { return main_; }

private:
    WindowWithDoubles main_;
    std::unique_ptr<QWidget> other_;
};

struct AccessibleCase {
    Window window;
    const char* object;
    QAccessible::Role role;
    const char* name;         // nullptr: the control's own caption
    const char* description;  // "" for none
    const char* labels;       // the control this label names, or nullptr
    // For a text box as the window opens: whether a screen reader is told
    // it takes typing. Others are neither.
    enum class Typing { NotABox, ReadOnly, Editable } typing = Typing::NotABox;
};

void PrintTo(const AccessibleCase& c, std::ostream* os)
{
    *os << c.object;
}

// Qt speaks a drop-down list by its item on Linux, where its label's relation
// gives its name, and by its own name elsewhere.
#ifdef Q_OS_UNIX
constexpr const char* kGameListName = "Canada: Lotto 6/49";
#else
constexpr const char* kGameListName = "Game";
#endif

constexpr auto M = Window::Main;
constexpr auto RO = AccessibleCase::Typing::ReadOnly;
constexpr auto RW = AccessibleCase::Typing::Editable;
constexpr auto A = Window::About;

// clang-format off
const AccessibleCase kControls[] = {
    {M, "frmMain", QAccessible::Window, "Lotto Ballix", "", nullptr},
    {M, "Label2", QAccessible::StaticText, "Bonus", "", "textNums(5)"},
    {M, "textNums(0)", QAccessible::EditableText, "Number 1", "", nullptr, RO},
    {M, "textNums(1)", QAccessible::EditableText, "Number 2", "", nullptr, RO},
    {M, "textNums(2)", QAccessible::EditableText, "Number 3", "", nullptr, RO},
    {M, "textNums(3)", QAccessible::EditableText, "Number 4", "", nullptr, RO},
    {M, "textNums(4)", QAccessible::EditableText, "Number 5", "", nullptr, RO},
    {M, "textNums(5)", QAccessible::EditableText, "Bonus number", "", nullptr, RO},
    {M, "lstNums", QAccessible::List, "Generated sets", "Select a set to show its numbers", nullptr},
    {M, "cmdGen", QAccessible::Button, "Generate!", "Draws 100 sets of six numbers", nullptr},
    {M, "Label1", QAccessible::StaticText, "Bonus", "", "txtWinNums(6)"},
    {M, "txtWinNums(0)", QAccessible::EditableText, "Winning number 1", "A drawn number below 50", nullptr, RW},
    {M, "txtWinNums(1)", QAccessible::EditableText, "Winning number 2", "A drawn number below 50", nullptr, RO},
    {M, "txtWinNums(2)", QAccessible::EditableText, "Winning number 3", "A drawn number below 50", nullptr, RO},
    {M, "txtWinNums(3)", QAccessible::EditableText, "Winning number 4", "A drawn number below 50", nullptr, RO},
    {M, "txtWinNums(4)", QAccessible::EditableText, "Winning number 5", "A drawn number below 50", nullptr, RO},
    {M, "txtWinNums(5)", QAccessible::EditableText, "Winning number 6", "A drawn number below 50", nullptr, RO},
    {M, "txtWinNums(6)", QAccessible::EditableText, "Bonus", "The drawn bonus number, below 50", nullptr, RW},
    {M, "cmdSearch", QAccessible::Button, "Search",
     "Lists the sets that share more than two numbers with the draw", nullptr},
    {M, "lblResults", QAccessible::StaticText, "Search Results", "Summary of the last search",
     "txtResults"},
    {M, "txtResults", QAccessible::EditableText, "Search report",
     "One line for each set with more than two matching numbers", nullptr, RO},
    {M, "mnuNew", QAccessible::MenuItem, "New Lotto Sets", "", nullptr},
    {M, "mnuOpen", QAccessible::MenuItem, "Open Lotto Sets...", "", nullptr},
    {M, "mnuSave", QAccessible::MenuItem, "Save Lotto Sets", "", nullptr},
    {M, "mnuPrizes", QAccessible::MenuItem, "Check Prizes...", "", nullptr},
    {M, "mnuPrint", QAccessible::MenuItem, "Print Lotto Sets...", "", nullptr},
    {M, "mnuCopy", QAccessible::MenuItem, "Copy Lotto Sets", "", nullptr},
    {M, "mnuExit", QAccessible::MenuItem, "Exit", "", nullptr},
    {M, "mnuLotto", QAccessible::MenuItem, "Lotto Ballix", "", nullptr},
    {A, "frmAbout", QAccessible::Dialog, "About Lotto Ballix", "", nullptr},
    {A, "Label1", QAccessible::StaticText, "Description", "", "Label3"},
    {A, "Label3", QAccessible::StaticText, nullptr, "", nullptr},
    {A, "Label2", QAccessible::StaticText, "Credits", "", "Label4"},
    {A, "Label4", QAccessible::StaticText, nullptr, "", nullptr},
    {A, "Picture1", QAccessible::Graphic, "Drawing of a face", "", nullptr},
    {Window::Help, "frmHelp", QAccessible::Dialog, "Help", "", nullptr},
    {Window::Prizes, "frmPrizes", QAccessible::Dialog, "Prizes", "", nullptr},
    {Window::Prizes, "lblGame", QAccessible::StaticText, "Game:", "", "cboGame"},
    {Window::Prizes, "cboGame", QAccessible::ComboBox, kGameListName, "", nullptr},
    {Window::Prizes, "txtPrizes", QAccessible::EditableText, "Prizes",
     "What each set wins against the draw, by the lines of the list", nullptr},
    {Window::Prizes, "cmdClose", QAccessible::Button, "Close", "", nullptr},
};
// clang-format on

std::string CaseName(const testing::TestParamInfo<AccessibleCase>& info)
{
    std::string name = info.param.window == M                ? "main_"
                       : info.param.window == A              ? "about_"
                       : info.param.window == Window::Prizes ? "prizes_"
                                                             : "help_";
    for (const char* ch = info.param.object; *ch; ++ch) {
        if (*ch != '(' && *ch != ')')
            name += *ch;
    }
    return name;
}

class AccessibleControl : public testing::TestWithParam<AccessibleCase> {};

TEST_P(AccessibleControl, IsReachedWithItsNameAndRole)
{
    const AccessibleCase& c = GetParam();
    AccessibleWindow window(c.window);
    const AccessibleTree tree = WalkFrom(window.Get());
    const auto found = tree.named.find(QString::fromLatin1(c.object));
    ASSERT_NE(found, tree.named.end()) << "not reached from the window";
    QAccessibleInterface* node = found->second;

    EXPECT_EQ(node->role(), c.role);
    const QString name =
        c.name ? QString::fromUtf8(c.name) : qobject_cast<QLabel*>(node->object())->text();
    EXPECT_EQ(Spoken(node), name);
    EXPECT_EQ(node->text(QAccessible::Description), QString::fromUtf8(c.description));

    // AT-SPI hears of the first flag only; labels are read-only too.
    const QAccessible::State state = node->state();
    EXPECT_EQ(state.editable, c.typing == AccessibleCase::Typing::Editable)
        << "told it takes typing";
    if (c.typing != AccessibleCase::Typing::NotABox) {
        EXPECT_EQ(state.readOnly, c.typing == AccessibleCase::Typing::ReadOnly)
            << "told it is read-only";
    }

    if (c.labels) {
        const auto target = tree.named.find(QString::fromLatin1(c.labels));
        ASSERT_NE(target, tree.named.end());
        bool labelled = false;
        for (const auto& [other, relation] : node->relations(QAccessible::Labelled))
            labelled |= other->object() == target->second->object();
        EXPECT_TRUE(labelled) << "names " << c.labels;
        bool label = false;
        for (const auto& [other, relation] : target->second->relations(QAccessible::Label))
            label |= other->object() == node->object();
        EXPECT_TRUE(label) << c.labels << " is named by it";
    }
}

INSTANTIATE_TEST_SUITE_P(Accessibility, AccessibleControl, testing::ValuesIn(kControls), CaseName);

// A control a screen reader can move to but that no row describes would be
// spoken without a name, or with one nobody chose.
struct WindowCase {
    const char* name;
    Window window;
};

using test::PrintTo;

const WindowCase kWindows[] = {
    {"main", M}, {"about", A}, {"help", Window::Help}, {"prizes", Window::Prizes}};

class AccessibleWindowTree : public testing::TestWithParam<WindowCase> {};

TEST_P(AccessibleWindowTree, EveryControlThatTakesTheFocusHasARow)
{
    AccessibleWindow window(GetParam().window);
    QStringList described;
    for (const AccessibleCase& c : kControls) {
        if (c.window == GetParam().window)
            described << QString::fromLatin1(c.object);
    }
    int focusable = 0;
    for (QAccessibleInterface* node : WalkFrom(window.Get()).all) {
        auto* widget = qobject_cast<QWidget*>(node->object());
        // Explicitly hidden parts (the tab strip's scroll buttons) are never
        // shown; a drop-down list's items are read through the list itself.
        if (!node->state().focusable || (widget && widget->isHidden()) ||
            InClosedPopup(node, window.Get()))
            continue;
        ++focusable;
        EXPECT_FALSE(Spoken(node).isEmpty()) << node->object();
        // The tab strip and its tabs are known by their captions below.
        if (qobject_cast<QTabBar*>(node->object()) || node->role() == QAccessible::PageTab)
            continue;
        EXPECT_TRUE(node->object() && described.contains(node->object()->objectName()))
            << "no row for " << node->object() << " named " << Spoken(node).toStdString();
    }
    if (GetParam().window == Window::Help)
        EXPECT_EQ(focusable, 0);
    else
        EXPECT_GT(focusable, 0);
}

INSTANTIATE_TEST_SUITE_P(Accessibility, AccessibleWindowTree, testing::ValuesIn(kWindows),
                         test::CaseName);

// A screen reader reads the ranking as text it can move through but not change.
TEST(AccessiblePrizesWindow, TextIsReadOnlyAndHoldsTheRanking)
{
    AccessibleWindow window(Window::Prizes);
    QAccessibleInterface* text = WalkFrom(window.Get()).named.at(QStringLiteral("txtPrizes"));
    EXPECT_TRUE(text->state().readOnly);
    EXPECT_TRUE(text->state().focusable);
    EXPECT_TRUE(text->text(QAccessible::Value)
                    .startsWith("Game: Canada: Lotto 6/49\nDraw: 7 12 23 31 40 45 + bonus 3\n"));
    EXPECT_TRUE(text->text(QAccessible::Value).endsWith("\nWinning sets: 0 of 100"));
}

class AccessibleMainWindow : public testing::Test {
protected:
    AccessibleMainWindow()
        : window(Window::Main,
                 RandomScript::OfNumbers({7, 12, 23, 31, 40, 45, 3, 9, 27, 33, 41, 2}))
    {
    }

    void SetUp() override
    {
        QApplication::setActiveWindow(&window.Get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window.Get()));
    }

    QAccessibleInterface* Node(const char* name) const
    {
        return WalkFrom(window.Get()).named.at(QString::fromLatin1(name));
    }
    TabContainer* SSTab1() { return window.Main().SSTab1(); }

    AccessibleWindow window;
};

TEST_F(AccessibleMainWindow, PagesAndTabsSpeakTheirCaptions)
{
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(SSTab1()->Strip());
    ASSERT_EQ(strip->role(), QAccessible::PageTabList);
    QStringList tabs;
    for (int i = 0; i < strip->childCount(); ++i) {
        if (strip->child(i)->role() == QAccessible::PageTab)
            tabs << Spoken(strip->child(i));
    }
    EXPECT_EQ(tabs, (QStringList{"Generate Numbers", "Match numbers"}));
    QStringList pages;
    for (int i = 0; i < SSTab1()->PageCount(); ++i)
        pages << Spoken(QAccessible::queryAccessibleInterface(SSTab1()->Page(i)));
    EXPECT_EQ(pages, tabs);

    // The strip speaks the page in front, also after the user switches.
    EXPECT_EQ(Spoken(strip), "Generate Numbers");
    QTest::keyClick(SSTab1()->Strip(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Spoken(strip), "Match numbers");
}

TEST_F(AccessibleMainWindow, MenuBarSpeaksTheEntriesItOffers)
{
    QAccessibleInterface* bar =
        QAccessible::queryAccessibleInterface(window.Get().findChild<QMenuBar*>());
    ASSERT_EQ(bar->role(), QAccessible::MenuBar);
    QStringList spoken;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* menu = bar->child(i);
        spoken << Spoken(menu);
        for (int j = 0; j < menu->childCount(); ++j) {
            for (int k = 0; k < menu->child(j)->childCount(); ++k) {
                QAccessibleInterface* entry = menu->child(j)->child(k);
                spoken << (entry->role() == QAccessible::Separator ? QStringLiteral("-")
                                                                   : Spoken(entry));
            }
        }
    }
    EXPECT_EQ(spoken,
              (QStringList{"File", "New Lotto Sets", "Open Lotto Sets...", "Save Lotto Sets",
                           "Check Prizes...", "Check Tickets...", "Print Lotto Sets...",
                           "Copy Lotto Sets", "-", "Exit", "About", "Lotto Ballix"}));
}

// The names stay put while the values follow what the window shows, so a
// screen reader hears "Number 1, 7" and the count of the last search.
TEST_F(AccessibleMainWindow, ValuesFollowWhatTheWindowShows)
{
    auto* list = window.Main().lstNums();
    QTest::mouseClick(window.Main().cmdGen(), Qt::LeftButton);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    QStringList values;
    for (int i = 0; i < 6; ++i)
        values << Node(QStringLiteral("textNums(%1)").arg(i).toLatin1())->text(QAccessible::Value);
    EXPECT_EQ(values, (QStringList{"7", "12", "23", "31", "40", "45"}));
    EXPECT_EQ(Spoken(Node("textNums(0)")), "Number 1");
    EXPECT_EQ(Spoken(Node("lstNums")), "Generated sets");

    SSTab1()->SetCurrentIndex(1);
    const char* draw[] = {"7", "12", "23", "1", "2", "4", "5"};
    for (int i = 0; i < 7; ++i) {
        auto* box = window.Main().WinningBox(i);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, QString::fromLatin1(draw[i]));
    }
    QTest::mouseClick(window.Main().cmdSearch(), Qt::LeftButton);
    const QString summary = window.Main().lblResults()->text();
    ASSERT_NE(summary, "Search Results");
    EXPECT_EQ(Spoken(Node("lblResults")), summary);
    EXPECT_TRUE(Node("txtResults")
                    ->text(QAccessible::Value)
                    .startsWith("There were 3 numbers in set -> 0"));
    EXPECT_EQ(Spoken(Node("txtResults")), "Search report");
}

// A locked winning box that the entry rules unlock is spoken as editable
// from then on, and it takes typing a screen reader sends.
TEST_F(AccessibleMainWindow, UnlockedWinningBoxIsSpokenAsEditable)
{
    SSTab1()->SetCurrentIndex(1);
    QAccessibleInterface* next = Node("txtWinNums(1)");
    ASSERT_TRUE(next->state().readOnly);
    // Locked, it takes nothing a screen reader sends either.
    ASSERT_NE(next->editableTextInterface(), nullptr);
    next->editableTextInterface()->insertText(0, QStringLiteral("3"));
    EXPECT_EQ(window.Main().WinningBox(1)->text(), QString());
    auto* first = window.Main().WinningBox(0);
    QTest::mouseClick(first, Qt::LeftButton);
    QTest::keyClicks(first, QStringLiteral("7"));
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_FALSE(window.Main().WinningBox(1)->isReadOnly());

    EXPECT_TRUE(next->state().editable);
    EXPECT_FALSE(next->state().readOnly);
    ASSERT_NE(next->editableTextInterface(), nullptr);
    next->editableTextInterface()->insertText(0, QStringLiteral("12"));
    EXPECT_EQ(next->text(QAccessible::Value), "12");
    EXPECT_EQ(next->textInterface()->text(0, 2), "12");
    // As typed: the window keeps the text for the entry rules.
    EXPECT_EQ(window.Main().window->Winning().Texts()[1], "12");
}

}  // namespace
}  // namespace lotto
