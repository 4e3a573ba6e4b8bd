// SPDX-License-Identifier: MIT
// The tickets window as a player uses it: lines typed and checked, the draw
// taken from the main window, Copy, Open, and the text kept between runs.
#include "ChosenGame.h"
#include "FileContents.h"
#include "GameList.h"
#include "KeptTickets.h"
#include "NamedCases.h"
#include "TempFolder.h"
#include "TicketFile.h"
#include "WindowDoubles.h"
#include "frmTickets.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lotto {
namespace {

namespace fs = std::filesystem;
using test::DialogScript;
using test::MessageLog;

const QString kTypeADraw = QStringLiteral(
    "Type six different numbers from 1 to 49 and a bonus number that is not one of them");

// Five lines as a player pastes them, one of them short, with a note and a
// blank line among them.
const QString kFixture = QStringLiteral("# week 12\n"
                                        "3 12 19 27 33 41\n"
                                        "7-12-23-31-40-45\n"
                                        "\n"
                                        "1, 2, 4, 5, 6, 8\n"
                                        "07 12 23 31 40 3\n"
                                        "1 2 3 4 50\n");
const std::vector<const char*> kDrawTexts{"23", "7", "45", "12", "40", "31", "3"};

// What the table shows, one text a row: line, numbers with the drawn ones
// in brackets (the table marks them in bold and underlined), bonus, prize.
const std::vector<QString> kFixtureRows{
    "2 | 03 [12] 19 27 33 41 | yes | ",
    "3 | [07] [12] [23] [31] [40] [45] |  | 6 numbers",
    "5 | 01 02 04 05 06 08 |  | ",
    "6 | [07] [12] [23] [31] [40] 03 | yes | 5 numbers + bonus",
};

// A tickets window on its own, with scripted services, keeping its text in
// a folder of its own.
class TicketsWindow : public testing::Test {
protected:
    void TearDown() override { QApplication::clipboard()->clear(); }

    std::unique_ptr<frmTickets> Open(const fs::path& keptFile)
    {
        auto window = std::make_unique<frmTickets>(
            TicketsSources{messages, cmDiag, settings, keptFile, [this] { return matchTexts; },
                           [this] { return listed; }});
        window->show();
        return window;
    }
    std::unique_ptr<frmTickets> Open() { return Open(keptFile); }

    template <typename T>
    static T* Find(const frmTickets& window, const QString& name)
    {
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static QPlainTextEdit* Tickets(const frmTickets& w)
    {
        return Find<QPlainTextEdit>(w, QStringLiteral("txtTickets"));
    }
    static QLineEdit* DrawBox(const frmTickets& w, std::size_t k)
    {
        return Find<QLineEdit>(w, QStringLiteral("txtDraw(%1)").arg(k));
    }
    static void Click(const frmTickets& w, const char* button)
    {
        QTest::mouseClick(Find<QPushButton>(w, QString::fromLatin1(button)), Qt::LeftButton);
    }
    static void TypeDraw(const frmTickets& w, const std::vector<const char*>& texts)
    {
        for (std::size_t k = 0; k < texts.size(); ++k) {
            QLineEdit* box = DrawBox(w, k);
            box->clear();
            QTest::keyClicks(box, QString::fromLatin1(texts[k]));
        }
    }
    static QStringList DrawTexts(const frmTickets& w)
    {
        QStringList texts;
        for (std::size_t k = 0; k < kWinningBoxCount; ++k)
            texts << DrawBox(w, k)->text();
        return texts;
    }
    // Typed key by key, as a player types: Enter ends a line.
    static void TypeTickets(const frmTickets& w, const QString& text)
    {
        QPlainTextEdit* box = Tickets(w);
        box->setFocus();
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, lines[i]);
        }
    }
    static std::vector<QString> Rows(const frmTickets& w)
    {
        const QAbstractItemModel* model =
            Find<QTableView>(w, QStringLiteral("tblResults"))->model();
        std::vector<QString> rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c) {
                QString text = model->index(r, c).data().toString();
                if (c == 1)
                    text = Marked(model->index(r, c).data(Qt::AccessibleTextRole).toString());
                cells << text;
            }
            rows.push_back(cells.join(QStringLiteral(" | ")));
        }
        return rows;
    }
    // The spoken numbers ("3, 12 drawn, …") written as the table shows them.
    static QString Marked(const QString& spoken)
    {
        QStringList numbers;
        for (QString number : spoken.split(QStringLiteral(", "))) {
            const bool drawn = number.endsWith(QStringLiteral(" drawn"));
            number = QStringLiteral("%1").arg(number.section(QLatin1Char(' '), 0, 0).toInt(), 2, 10,
                                              QLatin1Char('0'));
            numbers << (drawn ? QStringLiteral("[%1]").arg(number) : number);
        }
        return numbers.join(QLatin1Char(' '));
    }
    static QString Winning(const frmTickets& w)
    {
        return Find<QLabel>(w, QStringLiteral("lblWinning"))->text();
    }
    static QString Refused(const frmTickets& w)
    {
        return Find<QPlainTextEdit>(w, QStringLiteral("txtRefused"))->toPlainText();
    }
    static QString KeptLine(const frmTickets& w)
    {
        return Find<QLabel>(w, QStringLiteral("lblKept"))->text();
    }

    test::TempFolder folder{"lotto-tickets"};
    fs::path keptFile = folder / "data" / "tickets.txt";
    QSettings settings{QString::fromStdU16String((folder / "settings.ini").u16string()),
                       QSettings::IniFormat};
    MessageLog messages;
    DialogScript cmDiag;
    WinningTexts matchTexts;
    QStringList listed;
};

TEST_F(TicketsWindow, ChecksTypedLinesAndNamesEachRefusedOne)
{
    const auto window = Open();
    TypeTickets(*window, kFixture);
    TypeDraw(*window, kDrawTexts);
    Click(*window, "cmdCheck");
    EXPECT_EQ(Rows(*window), kFixtureRows);
    EXPECT_EQ(Winning(*window), QStringLiteral("Winning tickets: 2 of 4"));
    EXPECT_EQ(Refused(*window), QStringLiteral("line 7: 5 numbers, a ticket has 6"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TicketsWindow, NamesThePrizesInTheGameKeptAndRedrawsThemWhenItChanges)
{
    WriteChosenGame(settings, Game::HongKong);
    const auto window = Open();
    auto* list = Find<QComboBox>(*window, QStringLiteral("cboGame"));
    EXPECT_EQ(list->currentText(), QStringLiteral("Hong Kong: Mark Six"));
    EXPECT_EQ(list->accessibleName(), QStringLiteral("Game"));
    Tickets(*window)->setPlainText(QStringLiteral("7 1 12 3 23 31\n45 40 31 3 1 2\n1 2 4 3 45 40"));
    TypeDraw(*window, kDrawTexts);
    Click(*window, "cmdCheck");
    const std::vector<QString> inHongKong{
        "1 | [07] 01 [12] 03 [23] [31] | yes | 4 numbers + bonus",
        "2 | [45] [40] [31] 03 01 02 | yes | 3 numbers + bonus",
        "3 | 01 02 04 03 [45] [40] | yes | ",
    };
    EXPECT_EQ(Rows(*window), inHongKong);
    EXPECT_EQ(Winning(*window), QStringLiteral("Winning tickets: 2 of 3"));

    // The result is the one checked, named in the game now chosen.
    Tickets(*window)->clear();
    ShowGame(*list, Game::Canada);
    const std::vector<QString> inCanada{
        "1 | [07] 01 [12] 03 [23] [31] | yes | 4 numbers",
        "2 | [45] [40] [31] 03 01 02 | yes | 3 numbers",
        "3 | 01 02 04 03 [45] [40] | yes | 2 numbers + bonus",
    };
    EXPECT_EQ(Rows(*window), inCanada);
    EXPECT_EQ(Winning(*window), QStringLiteral("Winning tickets: 3 of 3"));
    EXPECT_EQ(ReadChosenGame(settings), Game::Canada);
}

TEST_F(TicketsWindow, SaysEachReasonWordForWord)
{
    const auto window = Open();
    Tickets(*window)->setPlainText(QStringLiteral("1 2 3 4 5 6\n"
                                                  "3 12 19 27 33 50\n"
                                                  "12 3 12 19 27 33\n"
                                                  "1 2 3 4 5 6 7\n"
                                                  "Syndicate 2\n"
                                                  "Syndicate\n"));
    TypeDraw(*window, kDrawTexts);
    Click(*window, "cmdCheck");
    EXPECT_EQ(Refused(*window), QStringLiteral("line 2: 50 is not from 1 to 49\n"
                                               "line 3: 12 is there twice\n"
                                               "line 4: 7 numbers, a ticket has 6\n"
                                               "line 5: 1 number, a ticket has 6\n"
                                               "line 6: no numbers, a ticket has 6"));
    EXPECT_EQ(Winning(*window), QStringLiteral("Winning tickets: 0 of 1"));
}

struct RefusedCheckCase {
    const char* name;
    QString tickets;
    std::vector<const char*> draw;
    QString message;
};

using test::PrintTo;

QString ManyLines(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("1 2 3 4 5 6\n");
    return text;
}

const RefusedCheckCase kRefusedChecks[] = {
    {"a_draw_with_a_repeat", kFixture, {"23", "7", "45", "12", "40", "23", "3"}, kTypeADraw},
    {"a_bonus_among_the_six", kFixture, {"23", "7", "45", "12", "40", "31", "7"}, kTypeADraw},
    {"an_empty_box", kFixture, {"23", "7", "45", "12", "", "31", "3"}, kTypeADraw},
    {"fifty", kFixture, {"23", "7", "45", "12", "50", "31", "3"}, kTypeADraw},
    {"ten_thousand_and_one_lines", ManyLines(10'001), kDrawTexts,
     QStringLiteral("Check at most 10,000 tickets at once")},
};

class TicketsRefusedCheck : public TicketsWindow,
                            public testing::WithParamInterface<RefusedCheckCase> {};

TEST_P(TicketsRefusedCheck, SaysWhyAndLeavesNoResult)
{
    const RefusedCheckCase& c = GetParam();
    const auto window = Open();
    // A good check first: its result must not stand for the refused one.
    Tickets(*window)->setPlainText(kFixture);
    TypeDraw(*window, kDrawTexts);
    Click(*window, "cmdCheck");
    ASSERT_EQ(Rows(*window).size(), kFixtureRows.size());

    Tickets(*window)->setPlainText(c.tickets);
    TypeDraw(*window, c.draw);
    Click(*window, "cmdCheck");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, c.message);
    EXPECT_TRUE(Rows(*window).empty());
    EXPECT_EQ(Winning(*window), QString());
    EXPECT_EQ(Refused(*window), QString());
}

INSTANTIATE_TEST_SUITE_P(Tickets, TicketsRefusedCheck, testing::ValuesIn(kRefusedChecks),
                         test::CaseName);

TEST_F(TicketsWindow, TakesTenThousandLines)
{
    const auto window = Open();
    Tickets(*window)->setPlainText(ManyLines(10'000));
    TypeDraw(*window, kDrawTexts);
    Click(*window, "cmdCheck");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Winning(*window), QStringLiteral("Winning tickets: 0 of 10000"));
}

TEST_F(TicketsWindow, EnterInADrawBoxChecksAndInTheTicketsBoxStartsALine)
{
    const auto window = Open();
    TypeTickets(*window, QStringLiteral("3 12 19 27 33 41"));
    QTest::keyClick(Tickets(*window), Qt::Key_Return);
    EXPECT_EQ(Tickets(*window)->toPlainText(), QStringLiteral("3 12 19 27 33 41\n"));
    EXPECT_EQ(Winning(*window), QString());
    TypeDraw(*window, kDrawTexts);
    QTest::keyClick(DrawBox(*window, kBonusBox), Qt::Key_Return);
    EXPECT_EQ(Winning(*window), QStringLiteral("Winning tickets: 0 of 1"));
}

TEST_F(TicketsWindow, CopiesTheTableAsTabSeparatedLines)
{
    const auto window = Open();
    Tickets(*window)->setPlainText(kFixture);
    TypeDraw(*window, kDrawTexts);
    Click(*window, "cmdCheck");
    Click(*window, "cmdCopy");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "Line\tNumbers\tBonus\tPrize\r\n"
              "2\t03 12 19 27 33 41\tyes\t\r\n"
              "3\t07 12 23 31 40 45\t\t6 numbers\r\n"
              "5\t01 02 04 05 06 08\t\t\r\n"
              "6\t07 12 23 31 40 03\tyes\t5 numbers + bonus\r\n");
}

TEST_F(TicketsWindow, CopyWaitsForAResult)
{
    const auto window = Open();
    EXPECT_FALSE(Find<QPushButton>(*window, QStringLiteral("cmdCopy"))->isEnabled());
    Tickets(*window)->setPlainText(kFixture);
    TypeDraw(*window, kDrawTexts);
    Click(*window, "cmdCheck");
    EXPECT_TRUE(Find<QPushButton>(*window, QStringLiteral("cmdCopy"))->isEnabled());
}

TEST_F(TicketsWindow, DrawBoxesTakeTwoDigitsEach)
{
    const auto window = Open();
    QLineEdit* box = DrawBox(*window, 0);
    QTest::keyClicks(box, QStringLiteral("1a.234"));
    EXPECT_EQ(box->text(), QStringLiteral("12"));
}

TEST_F(TicketsWindow, FromMatchNumbersTakesOnlyAWholeDraw)
{
    const auto window = Open();
    TypeDraw(*window, {"1", "2", "3", "4", "5", "6", "7"});
    const QStringList typed = DrawTexts(*window);
    matchTexts = {"23", "07", "45", "12", "40", "", "3"};
    Click(*window, "cmdFromMatch");
    EXPECT_EQ(DrawTexts(*window), typed);
    matchTexts[5] = "31";
    Click(*window, "cmdFromMatch");
    EXPECT_EQ(DrawTexts(*window), QStringList({"23", "07", "45", "12", "40", "31", "3"}));
}

TEST_F(TicketsWindow, ListedSetsReplaceTheText)
{
    const auto window = Open();
    QPushButton* listedSets = Find<QPushButton>(*window, QStringLiteral("cmdListed"));
    EXPECT_FALSE(listedSets->isEnabled());
    window->EnableListedSets(true);
    Tickets(*window)->setPlainText(kFixture);
    listed = {"03     12     19     27     33     41     ",
              "07     12     23     31     40     45     "};
    Click(*window, "cmdListed");
    EXPECT_EQ(Tickets(*window)->toPlainText(), listed.join(QLatin1Char('\n')));
    TypeDraw(*window, kDrawTexts);
    Click(*window, "cmdCheck");
    EXPECT_EQ(Rows(*window), std::vector<QString>({kFixtureRows[0].mid(0).replace(0, 1, "1"),
                                                   kFixtureRows[1].mid(0).replace(0, 1, "2")}));
}

TEST_F(TicketsWindow, KeepsTheTextAcrossACloseAndReopen)
{
    {
        const auto window = Open();
        TypeTickets(*window, kFixture);
        window->close();
        EXPECT_EQ(KeptLine(*window), QString());
    }
    EXPECT_EQ(test::Read(keptFile), QString(kFixture).replace("\n", "\r\n").toStdString());
    const auto again = Open();
    EXPECT_EQ(Tickets(*again)->toPlainText(), kFixture);
}

TEST_F(TicketsWindow, KeepsTheTextWhenChecked)
{
    const auto window = Open();
    Tickets(*window)->setPlainText(QStringLiteral("1 2 3 4 5 6"));
    Click(*window, "cmdCheck");
    EXPECT_EQ(test::Read(keptFile), "1 2 3 4 5 6");
}

struct UnusableKeptCase {
    const char* name;
    std::string bytes;
};

const UnusableKeptCase kUnusableKept[] = {
    {"nul_bytes", std::string("1 2 3\0 4 5 6", 12)},
    {"not_utf8", "1 2 3 4 5 6 # Sch\xE4"
                 "fer"},
    {"larger_than_one_mib", std::string(kTicketFileMostBytes + 1, '1')},
};

class TicketsUnusableKept : public TicketsWindow,
                            public testing::WithParamInterface<UnusableKeptCase> {};

TEST_P(TicketsUnusableKept, StartsEmptyAndStaysUntilTheNextCheck)
{
    fs::create_directories(keptFile.parent_path());
    std::ofstream(keptFile, std::ios::binary) << GetParam().bytes;
    {
        const auto window = Open();
        EXPECT_EQ(Tickets(*window)->toPlainText(), QString());
        window->close();
    }
    EXPECT_EQ(test::Read(keptFile), GetParam().bytes);
    const auto window = Open();
    Tickets(*window)->setPlainText(QStringLiteral("1 2 3 4 5 6"));
    Click(*window, "cmdCheck");
    EXPECT_EQ(test::Read(keptFile), "1 2 3 4 5 6");
}

INSTANTIATE_TEST_SUITE_P(Tickets, TicketsUnusableKept, testing::ValuesIn(kUnusableKept),
                         test::CaseName);

TEST_F(TicketsWindow, SaysOnceWhenTheTextCannotBeKept)
{
    // A file stands where the data folder should be: no folder can be made there.
    std::ofstream(folder / "data") << "in the way";
    const auto window = Open();
    TypeTickets(*window, kFixture);
    TypeDraw(*window, kDrawTexts);
    Click(*window, "cmdCheck");
    EXPECT_EQ(KeptLine(*window), QStringLiteral("Your tickets could not be kept for next time"));
    // Everything else works.
    EXPECT_EQ(Rows(*window), kFixtureRows);
    EXPECT_TRUE(messages.shown.empty());
    fs::remove(folder / "data");
    Click(*window, "cmdCheck");
    EXPECT_EQ(KeptLine(*window), QString());
}

struct OpenCase {
    const char* name;
    std::function<fs::path(const fs::path& folder)> make;
    QString text;     // the box's text afterwards
    QString message;  // or the empty text
};

fs::path Put(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

const QString kTyped = QStringLiteral("1 2 3 4 5 6");

const OpenCase kOpenCases[] = {
    {"csv_with_a_mark_and_cr_lf",
     [](const fs::path& f) {
         return Put(f / "t.csv", "\xEF\xBB\xBF"
                                 "3,12,19,27,33,41\r\n7,8,9,10,11,12\r\n");
     },
     QStringLiteral("3,12,19,27,33,41\n7,8,9,10,11,12\n"),
     {}},
    {"empty_file", [](const fs::path& f) { return Put(f / "t.txt", ""); }, QString(), {}},
    {"larger_than_one_mib",
     [](const fs::path& f) { return Put(f / "t.txt", std::string(kTicketFileMostBytes + 1, '1')); },
     kTyped, QStringLiteral("Can't open that file: it is larger than 1 MiB")},
    {"nul_bytes", [](const fs::path& f) { return Put(f / "t.txt", std::string(4, '\0')); }, kTyped,
     QStringLiteral("Can't open that file: it is not a text file")},
    {"latin1",
     [](const fs::path& f) {
         return Put(f / "t.txt", "Sch\xE4"
                                 "fer 1 2 3 4 5 6");
     },
     kTyped, QStringLiteral("Can't open that file: it is not UTF-8 text")},
    {"folder", [](const fs::path& f) { return f; }, kTyped,
     QStringLiteral("Can't open that file: it is a folder")},
    {"missing", [](const fs::path& f) { return f / "none.txt"; }, kTyped,
     QStringLiteral("Can't open that file: there is no such file")},
#ifndef _WIN32
    {"device", [](const fs::path&) { return fs::path("/dev/zero"); }, kTyped,
     QStringLiteral("Can't open that file: it is not a plain file")},
    {"no_read_bit",
     [](const fs::path& f) {
         const fs::path path = Put(f / "t.txt", "1 2 3 4 5 6");
         fs::permissions(path, fs::perms::owner_write);
         return path;
     },
     kTyped, QStringLiteral("Can't open that file: it can't be read")},
#endif
};

class TicketsOpen : public TicketsWindow, public testing::WithParamInterface<OpenCase> {};

TEST_P(TicketsOpen, ReadsTheWholeFileOrKeepsTheText)
{
    const OpenCase& c = GetParam();
    const auto window = Open();
    Tickets(*window)->setPlainText(kTyped);
    cmDiag.answers.push_back(QString::fromStdU16String(c.make(folder.Path()).u16string()));
    Click(*window, "cmdOpen");
    ASSERT_EQ(cmDiag.shown.size(), 1u);
    EXPECT_TRUE(cmDiag.shown[0].forOpening);
    EXPECT_EQ(Tickets(*window)->toPlainText(), c.text);
    if (c.message.isEmpty()) {
        EXPECT_TRUE(messages.shown.empty());
    } else {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].prompt, c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Tickets, TicketsOpen, testing::ValuesIn(kOpenCases), test::CaseName);

TEST_F(TicketsWindow, OpenCanBeUndoneAndStartsWhereTheLastOneWas)
{
    const auto window = Open();
    TypeTickets(*window, kTyped);
    const fs::path file = Put(folder / "t.txt", "3 12 19 27 33 41\n");
    cmDiag.answers = {QString::fromStdU16String(file.u16string()), QString()};
    Click(*window, "cmdOpen");
    EXPECT_EQ(Tickets(*window)->toPlainText(), QStringLiteral("3 12 19 27 33 41\n"));
    QTest::keyClick(Tickets(*window), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Tickets(*window)->toPlainText(), kTyped);
    Click(*window, "cmdOpen");
    ASSERT_EQ(cmDiag.shown.size(), 2u);
    EXPECT_EQ(cmDiag.shown[0].initDir, QString());
    EXPECT_EQ(fs::path(cmDiag.shown[1].initDir.toStdU16String()), folder.Path());
}

TEST_F(TicketsWindow, OpenCancelledChangesNothing)
{
    const auto window = Open();
    Tickets(*window)->setPlainText(kTyped);
    Click(*window, "cmdOpen");
    EXPECT_EQ(Tickets(*window)->toPlainText(), kTyped);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TicketsWindow, EscapeClosesAndKeeps)
{
    const auto window = Open();
    Tickets(*window)->setPlainText(kTyped);
    QTest::keyClick(DrawBox(*window, 0), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(test::Read(keptFile), kTyped.toStdString());
}

TEST_F(TicketsWindow, KeepsItsSizeAndPlace)
{
    QRect placed;
    {
        const auto window = Open();
        window->setGeometry(window->geometry().adjusted(40, 30, 140, 90));
        placed = window->geometry();
        window->close();
    }
    const auto again = Open();
    EXPECT_EQ(again->geometry(), placed);
}

struct NameCase {
    const char* name;  // the control's object name
    const char* spoken;
};

const NameCase kNames[] = {
    {"txtTickets", "Tickets"},
    {"txtDraw(0)", "Drawn number 1"},
    {"txtDraw(1)", "Drawn number 2"},
    {"txtDraw(2)", "Drawn number 3"},
    {"txtDraw(3)", "Drawn number 4"},
    {"txtDraw(4)", "Drawn number 5"},
    {"txtDraw(5)", "Drawn number 6"},
    {"txtDraw(6)", "Bonus number"},
    {"cmdOpen", "Open..."},
    {"cmdListed", "Listed sets"},
    {"cmdFromMatch", "From Match numbers"},
    {"cmdCheck", "Check"},
    {"tblResults", "Results"},
    {"txtRefused", "Lines not checked"},
    {"cmdCopy", "Copy"},
    {"cmdClose", "Close"},
};

class TicketsAccessibleName : public TicketsWindow, public testing::WithParamInterface<NameCase> {};

TEST_P(TicketsAccessibleName, IsWhatAScreenReaderSays)
{
    const auto window = Open();
    QWidget* control = Find<QWidget>(*window, QString::fromLatin1(GetParam().name));
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(QAccessible::Name), QString::fromUtf8(GetParam().spoken));
}

INSTANTIATE_TEST_SUITE_P(Tickets, TicketsAccessibleName, testing::ValuesIn(kNames), test::CaseName);

}  // namespace
}  // namespace lotto
