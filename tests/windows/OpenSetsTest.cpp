// SPDX-License-Identifier: MIT
#include "GeneratePageState.h"
#include "MatchPage.h"
#include "MatchSearch.h"
#include "NamedCases.h"
#include "Program.h"
#include "SetLine.h"
#include "SetsFileReader.h"
#include "SetsFileSamples.h"
#include "TabContainer.h"
#include "WindowDoubles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace lotto {
namespace {

using test::GeneratePageState;
using test::GeneratePageStateOf;
using test::kGeneratedState;
using test::SampleFile;
using test::SampleFileWithLine;
using test::SampleSets;
using test::WindowWithDoubles;

const QString kOpenFilter = QStringLiteral("Text files (*.txt)|*.txt|All files (*.*)|*.*");
const SetTable kSample = SampleSets();

// Everything on screen and behind it that Open may change, or must not.
struct WindowState {
    GeneratePageState generate;
    QString report;
    QString summary;
    QStringList winning;
    QList<bool> locks;
    Set draw;
    Number filled;
    Number candidate;
    bool operator==(const WindowState&) const = default;
};

void PrintTo(const WindowState& s, std::ostream* os)
{
    PrintTo(s.generate, os);
    *os << ", summary \"" << s.summary.toStdString() << "\", winning \""
        << s.winning.join(',').toStdString() << "\"";
}

class OpenWindow : public testing::Test {
public:
    QString At(const QString& name) const { return folder_.filePath(name); }

    QString Put(const QString& name, const std::string& bytes) const
    {
        QFile file(At(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
        return At(name);
    }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(ui.ShowActive());
    }

    void TearDown() override { ui.window.reset(); }

    void Search() { QTest::mouseClick(ui.cmdSearch(), Qt::LeftButton); }

    // Types a draw into the winning boxes and leaves the last one; the page
    // shown stays as it was.
    void EnterDraw(const QStringList& numbers)
    {
        const int page = ui.SSTab1()->CurrentIndex();
        ui.TypeDraw(numbers);
        QTest::mouseClick(ui.txtResults()->viewport(), Qt::LeftButton);
        ui.SSTab1()->SetCurrentIndex(page);
    }

    // The user presses Ctrl+O and confirms `answer`; an empty one cancels.
    void Open(const QString& answer)
    {
        ui.cmDiag.answers.push_back(answer);
        QTest::keyClick(ui.window.get(), Qt::Key_O, Qt::ControlModifier);
    }

    WindowState State() const
    {
        WindowState state{};
        state.generate = GeneratePageStateOf(ui);
        const SetGenerator& generator = ui.window->Generator();
        state.report = ui.txtResults()->toPlainText();
        state.summary = ui.lblResults()->text();
        for (int k = 0; k < 7; ++k) {
            state.winning << ui.WinningBox(k)->text();
            state.locks << ui.WinningBox(k)->isReadOnly();
        }
        state.draw = generator.Draw();
        state.filled = generator.Filled();
        state.candidate = generator.Candidate();
        return state;
    }

    static QStringList LinesOf(const SetTable& sets)
    {
        QStringList lines;
        for (const Set& set : sets)
            lines << QString::fromStdString(SetLine(set));
        return lines;
    }

    QTemporaryDir folder_;

public:
    WindowWithDoubles ui;
};

const QStringList kDraw{"7", "12", "23", "1", "2", "4", "5"};

TEST_F(OpenWindow, ListsTheFileAsARunWouldAndKeepsTheDrawAndSummary)
{
    ui.Generate();
    ui.SelectLine(3);
    EnterDraw(kDraw);
    Search();
    ASSERT_FALSE(ui.txtResults()->toPlainText().isEmpty());
    ASSERT_TRUE(ui.messages.shown.empty());
    // As an editor may leave it: a byte-order mark, LF, numbers without their leading zero.
    const std::string edited = "\xEF\xBB\xBF" + SampleFile(
                                                    100,
                                                    [](const Set& s) {
                                                        std::string line;
                                                        for (Number n : s)
                                                            line += std::to_string(n) + "\t";
                                                        return line;
                                                    },
                                                    "\n");
    const WindowState before = State();

    Open(Put(QStringLiteral("edited.txt"), edited));
    ASSERT_TRUE(ui.messages.shown.empty()) << ui.messages.shown[0].prompt.toStdString();
    ASSERT_EQ(ui.cmDiag.shown.size(), 1u);
    EXPECT_TRUE(ui.cmDiag.shown[0].forOpening);
    EXPECT_EQ(ui.cmDiag.shown[0].fileName, QString());
    EXPECT_EQ(ui.cmDiag.shown[0].filter, kOpenFilter);

    WindowState expected = before;
    expected.generate.lines = LinesOf(kSample);
    expected.generate.selectedRows = {};
    expected.generate.boxes = QStringList(6, QString());
    expected.generate.table = kSample;
    expected.generate.commands = kGeneratedState;
    expected.report = QString();
    EXPECT_EQ(State(), expected);

    // The opened sets are the ones the search and the viewer now read.
    Search();
    const std::optional<SearchResult> result = SearchSets(ui.window->Winning().Texts(), kSample);
    ASSERT_TRUE(result);
    EXPECT_EQ(ui.txtResults()->toPlainText(), SearchReportText(*result));
    EXPECT_EQ(ui.lblResults()->text(), SearchSummaryText(*result));
    ui.SelectLine(5);
    QStringList shown;
    for (Number n : kSample[5])
        shown << QString::number(n);
    EXPECT_EQ(State().generate.boxes, shown);

    // Saved again, the file is in the program's own form.
    ui.cmDiag.answers.push_back(At("saved.txt"));
    QTest::keyClick(ui.window.get(), Qt::Key_S, Qt::ControlModifier);
    QFile saved(At("saved.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), SampleFile());
}

// Open in each command state, on either page: always the file's sets and the
// Generated state, on the page that was shown.
enum class Before { Initial, Generated, AfterNew };

struct StateCase {
    std::string name;
    Before before;
    int page;
};

using test::PrintTo;

std::vector<StateCase> StateCases()
{
    std::vector<StateCase> cases;
    const std::pair<Before, const char*> states[] = {{Before::Initial, "initial"},
                                                     {Before::Generated, "generated"},
                                                     {Before::AfterNew, "after_new"}};
    for (const auto& [state, name] : states) {
        for (int page : {0, 1})
            cases.push_back(
                {std::string(name) + (page == 0 ? "_on_generate_page" : "_on_match_page"), state,
                 page});
    }
    return cases;
}

class OpenInState : public OpenWindow, public testing::WithParamInterface<StateCase> {};

TEST_P(OpenInState, ShowsTheFilesSetsInTheGeneratedState)
{
    const StateCase& c = GetParam();
    if (c.before != Before::Initial)
        ui.Generate();
    if (c.before == Before::AfterNew)
        ui.ChooseNew();
    ui.SSTab1()->SetCurrentIndex(c.page);

    Open(Put(QStringLiteral("sets.txt"), SampleFile()));
    EXPECT_TRUE(ui.messages.shown.empty());
    EXPECT_EQ(State().generate.lines, LinesOf(kSample));
    EXPECT_EQ(ui.window->Generator().Sets(), kSample);
    EXPECT_EQ(State().generate.commands, kGeneratedState);
    EXPECT_EQ(ui.SSTab1()->CurrentIndex(), c.page);
    // And again, from the Generated state it left.
    Open(Put(QStringLiteral("other.txt"), SampleFileWithLine(1, "1 2 3 4 5 6")));
    EXPECT_EQ(State().generate.lines.front(), "01     02     03     04     05     06     ");
    EXPECT_EQ(ui.window->Generator().Sets()[0], (Set{1, 2, 3, 4, 5, 6}));
}

INSTANTIATE_TEST_SUITE_P(OpenSets, OpenInState, testing::ValuesIn(StateCases()), test::CaseName);

// Files that give no sets, and the cancel: nothing changes; one message, or
// none. The same whether the name comes from the dialog or, at start, from
// the command line.
struct RefusedCase {
    const char* name;
    // Makes the file in the folder; returns the name the dialog answers, in the folder.
    std::function<QString(OpenWindow&)> make;
    const char* message;  // nullptr: none
};

enum class NamedBy { Dialog, CommandLine };

struct RefusedRow {
    std::string name;
    RefusedCase file;
    NamedBy namedBy;
};

class RefusedOpen : public OpenWindow, public testing::WithParamInterface<RefusedRow> {};

const RefusedCase kRefused[] = {
    {"line_is_wrong",
     [](OpenWindow& w) { return w.Put("sets.txt", SampleFileWithLine(42, "07 12 23 31 40 50")); },
     "Can't open that file: line 42 is not six different numbers from 1 to 49"},
    {"cut_short_in_its_last_number",
     [](OpenWindow& w) { return w.Put("sets.txt", SampleFile().substr(0, kSetsFileSize - 8)); },
     "Can't open that file: line 100 is cut short"},
    {"count_is_wrong", [](OpenWindow& w) { return w.Put("sets.txt", SampleFile(99)); },
     "Can't open that file: it holds 99 sets, not 100"},
    {"empty_file", [](OpenWindow& w) { return w.Put("sets.txt", ""); },
     "Can't open that file: it holds 0 sets, not 100"},
    {"missing_file", [](OpenWindow& w) { return w.At("missing.txt"); },
     "Can't open that file, try again"},
    {"folder",
     [](OpenWindow& w) {
         QDir().mkdir(w.At("folder"));
         return w.At("folder");
     },
     "Can't open that file, try again"},
    {"larger_than_64_kib",
     [](OpenWindow& w) {
         return w.Put("sets.txt", SampleFile() + std::string(kSetsFileMostBytes, '\n'));
     },
     "Can't open that file, try again"},
    {"cancel", [](OpenWindow&) { return QString(); }, nullptr},
};

std::vector<RefusedRow> RefusedRows()
{
    std::vector<RefusedRow> rows;
    for (const RefusedCase& file : kRefused) {
        rows.push_back({std::string("from_dialog_") + file.name, file, NamedBy::Dialog});
        // A command line names a file; it cannot cancel.
        if (file.message)
            rows.push_back(
                {std::string("from_command_line_") + file.name, file, NamedBy::CommandLine});
    }
    return rows;
}

TEST_P(RefusedOpen, ChangesNothing)
{
    const RefusedRow& c = GetParam();
    ui.Generate();
    ui.SelectLine(42);
    EnterDraw(kDraw);
    ui.SSTab1()->SetCurrentIndex(1);
    Search();
    const WindowState before = State();
    ASSERT_FALSE(before.report.isEmpty());

    const QString name = c.file.make(*this);
    if (c.namedBy == NamedBy::Dialog)
        Open(name);
    else
        ui.window->OpenSetsFile(name);
    if (c.file.message) {
        ASSERT_EQ(ui.messages.shown.size(), 1u);
        EXPECT_EQ(ui.messages.shown[0].prompt, c.file.message);
        EXPECT_EQ(ui.messages.shown[0].title, QString());
    } else {
        EXPECT_TRUE(ui.messages.shown.empty());
    }
    EXPECT_EQ(ui.cmDiag.shown.size(), c.namedBy == NamedBy::Dialog ? 1u : 0u);
    EXPECT_EQ(State(), before);
}

INSTANTIATE_TEST_SUITE_P(OpenSets, RefusedOpen, testing::ValuesIn(RefusedRows()), test::CaseName);

// Where the open dialog starts: in the folder of the file last saved or
// opened in this run, with it selected, under "All files" when "Text files"
// would not list it. The save dialog starts afresh each time.
struct StartCase {
    const char* name;
    // What the user did before; each step saves or opens a file of that
    // name in the test folder ("" for none yet).
    std::function<void(OpenWindow&)> before;
    const char* folder;  // in the test folder; nullptr: the dialog's own choice
    const char* selected;
    int filterIndex;
};

void SaveAs(OpenWindow& w, const QString& name)
{
    w.ui.cmDiag.answers.push_back(name);
    QTest::keyClick(w.ui.window.get(), Qt::Key_S, Qt::ControlModifier);
}

void OpenAs(OpenWindow& w, const QString& name)
{
    w.ui.cmDiag.answers.push_back(name);
    QTest::keyClick(w.ui.window.get(), Qt::Key_O, Qt::ControlModifier);
}

const StartCase kStarts[] = {
    {"nothing_saved_or_opened", [](OpenWindow&) {}, nullptr, "", 1},
    {"after_a_save", [](OpenWindow& w) { SaveAs(w, w.At("sets.txt")); }, "", "sets.txt", 1},
    {"after_a_save_without_txt", [](OpenWindow& w) { SaveAs(w, w.At("lucky")); }, "", "lucky", 2},
    {"after_a_save_with_upper_case_txt", [](OpenWindow& w) { SaveAs(w, w.At("LUCKY.TXT")); }, "",
#ifdef Q_OS_WIN
     "LUCKY.TXT", 1},
#else
     "LUCKY.TXT", 2},
#endif
    {"after_an_open_in_a_subfolder",
     [](OpenWindow& w) {
         QDir().mkdir(w.At("older"));
         OpenAs(w, w.Put("older/week1.txt", SampleFile()));
     },
     "older", "week1.txt", 1},
    {"the_later_of_a_save_and_an_open",
     [](OpenWindow& w) {
         OpenAs(w, w.Put("opened.txt", SampleFile()));
         SaveAs(w, w.At("saved"));
     },
     "", "saved", 2},
    {"a_failed_save_is_not_where_the_user_was",
     [](OpenWindow& w) {
         SaveAs(w, w.At("sets.txt"));
         SaveAs(w, w.At("missing/other.txt"));
     },
     "", "sets.txt", 1},
    {"a_refused_open_is_not_where_the_user_was",
     [](OpenWindow& w) {
         SaveAs(w, w.At("sets.txt"));
         OpenAs(w, w.Put("short.txt", SampleFile(99)));
     },
     "", "sets.txt", 1},
    {"a_cancelled_open_keeps_the_start",
     [](OpenWindow& w) {
         SaveAs(w, w.At("sets.txt"));
         OpenAs(w, QString());
     },
     "", "sets.txt", 1},
};

class OpenDialogStart : public OpenWindow, public testing::WithParamInterface<StartCase> {};

TEST_P(OpenDialogStart, IsWhereTheUserLastSavedOrOpened)
{
    const StartCase& c = GetParam();
    ui.Generate();
    c.before(*this);
    ui.messages.shown.clear();
    const std::size_t earlier = ui.cmDiag.shown.size();

    OpenAs(*this, QString());
    ASSERT_EQ(ui.cmDiag.shown.size(), earlier + 1);
    const test::DialogShow& open = ui.cmDiag.shown.back();
    EXPECT_TRUE(open.forOpening);
    const QString folder =
        c.folder ? QDir::cleanPath(At(QString::fromLatin1(c.folder))) : QString();
    EXPECT_EQ(open.initDir, folder);
    EXPECT_EQ(open.fileName, QString::fromLatin1(c.selected));
    EXPECT_EQ(open.filterIndex, c.filterIndex);
    EXPECT_EQ(open.filter, kOpenFilter);

    // Save's dialog keeps its own start whatever Open did.
    SaveAs(*this, QString());
    const test::DialogShow& save = ui.cmDiag.shown.back();
    EXPECT_FALSE(save.forOpening);
    EXPECT_EQ(save.initDir, QString());
    EXPECT_EQ(save.fileName, QString());
    EXPECT_EQ(save.filterIndex, 1);
}

INSTANTIATE_TEST_SUITE_P(OpenSets, OpenDialogStart, testing::ValuesIn(kStarts), test::CaseName);

// The program started with a file's name shows its sets once the window is up.
TEST_F(OpenWindow, ProgramStartedWithAFileShowsItsSets)
{
    Program program(Put(QStringLiteral("sets.txt"), SampleFile()));
    QCoreApplication::processEvents();
    EXPECT_EQ(program.MainWindow().Generator().Sets(), kSample);
    auto* list = program.MainWindow().findChild<QListWidget*>(QStringLiteral("lstNums"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 100);
    EXPECT_EQ(list->item(0)->text(), LinesOf(kSample).front());
}

}  // namespace
}  // namespace lotto
