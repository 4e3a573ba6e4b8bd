// SPDX-License-Identifier: MIT
#include "CountedRun.h"
#include "FileSizeLimit.h"
#include "GeneratePageState.h"
#ifndef _WIN32
#include "PipeHangGuard.h"
#endif
#include "NamedCases.h"
#include "TabContainer.h"
#include "WindowDoubles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <optional>

namespace lotto {
namespace {

using test::CountedRunFile;
using test::FileSizeLimit;
#ifndef _WIN32
using test::PipeHangGuard;
#endif
using test::WindowWithDoubles;

const QString kSaveFilter = QStringLiteral("Text files (*.txt)|*.txt");
const QString kExportFilter = QStringLiteral("Web Page (*.htm)|*htm");
const QString kFailureMessage = QStringLiteral("Can't save that file, try again");
const QByteArray kOldContent = "the sets saved last week\r\n";

// Everything a save must leave as it found it.
using WindowState = test::GeneratePageState;

class SaveWindow : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(ui.ShowActive());
    }

    void TearDown() override
    {
        limit_.reset();
        ui.window.reset();
    }

    QString At(const QString& name) const { return folder_.filePath(name); }

    QStringList NamesInFolder() const
    {
        return QDir(folder_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    static std::optional<QByteArray> Read(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

    static void Put(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The user presses Ctrl+S and confirms `answer`; an empty one cancels.
    void Save(const QString& answer)
    {
        ui.cmDiag.answers.push_back(answer);
        QTest::keyClick(ui.window.get(), Qt::Key_S, Qt::ControlModifier);
    }

    // The hidden entry has no working shortcut; its command still exists.
    void Export(const QString& answer)
    {
        ui.cmDiag.answers.push_back(answer);
        ui.Action("mnuExport")->trigger();
    }

    WindowState State() const { return test::GeneratePageStateOf(ui); }

    QTemporaryDir folder_;
    WindowWithDoubles ui;
    std::optional<FileSizeLimit> limit_;
};

TEST_F(SaveWindow, WritesTheListsLinesWithCrLfAndChangesNothingOnScreen)
{
    ui.Generate();
    ui.SelectLine(3);
    // The file holds what the list shows, not the table behind it.
    ui.lstNums()->item(99)->setText(QStringLiteral("01     02     03     04     05     06     "));
    const WindowState before = State();

    Save(At("sets.txt"));
    const QByteArray bytes = Read(At("sets.txt")).value_or("missing");
    EXPECT_EQ(bytes, CountedRunFile().left(99 * test::kCountedLineSize) +
                         "01     02     03     04     05     06     \r\n");
    EXPECT_TRUE(ui.messages.shown.empty());
    ASSERT_EQ(ui.cmDiag.shown.size(), 1u);
    EXPECT_EQ(ui.cmDiag.shown[0].fileName, QString());
    EXPECT_EQ(ui.cmDiag.shown[0].filter, kSaveFilter);
    EXPECT_EQ(State(), before);
}

// Names the dialog may return: each is used exactly as given.
struct NameCase {
    const char* name;
    const char* fileName;  // UTF-8
    bool oldFile;
    int saves;
};

using test::PrintTo;

const NameCase kNames[] = {
    {"new_file", "sets.txt", false, 1},
    {"over_an_existing_file_without_a_question", "sets.txt", true, 1},
    {"twice_to_one_path", "sets.txt", false, 2},
    {"no_extension_is_added", "sets", false, 1},
    {"non_ascii_name", "Lottozahlen äöü ß 数字.txt", false, 1},
#ifndef _WIN32
    // Windows allows no double quote in a name; its row is a failure there.
    {"name_with_double_quotes", "my \"lucky\" sets.txt", false, 1},
#endif
};

class SaveToName : public SaveWindow, public testing::WithParamInterface<NameCase> {};

TEST_P(SaveToName, LeavesOneCopyOfTheLinesUnderThatName)
{
    const NameCase& c = GetParam();
    const QString name = QString::fromUtf8(c.fileName);
    if (c.oldFile)
        Put(At(name), QByteArray(9000, 'x'));
    ui.Generate();
    for (int i = 0; i < c.saves; ++i)
        Save(At(name));
    EXPECT_EQ(Read(At(name)), CountedRunFile());
    EXPECT_EQ(NamesInFolder(), QStringList{name});
    EXPECT_TRUE(ui.messages.shown.empty());
    // Each save starts the dialog without the last name.
    for (const test::DialogShow& shown : ui.cmDiag.shown)
        EXPECT_EQ(shown.fileName, QString());
}

INSTANTIATE_TEST_SUITE_P(SaveSets, SaveToName, testing::ValuesIn(kNames), test::CaseName);

// Saves that cannot be done, and the cancel: the message once (none for the
// cancel), the old file intact, no new file, the window as it was, and a save
// elsewhere works right after.
struct FailureCase {
    const char* name;
    QString path;         // in the test folder, which holds a folder "folder"; empty: cancel
    const char* oldFile;  // made beforehand, holding kOldContent
    QFile::Permissions oldPermissions;
    bool writeFailsPartWay;
    const char* pipe = nullptr;  // made beforehand as a pipe that nobody reads
};

const QFile::Permissions kReadWrite =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
const QFile::Permissions kReadOnly =
    QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;

// clang-format off
const FailureCase kFailures[] = {
    {"cancel", QString(), "sets.txt", kReadWrite, false},
    {"missing_folder", QStringLiteral("no/such/folder/sets.txt"), nullptr, {}, false},
    {"folder_given_as_the_path", QStringLiteral("folder"), nullptr, {}, false},
    {"read_only_file", QStringLiteral("sets.txt"), "sets.txt", kReadOnly, false},
    {"name_the_system_refuses", QString(300, QLatin1Char('n')) + QStringLiteral(".txt"), nullptr, {}, false},
    {"write_fails_part_way", QStringLiteral("sets.txt"), "sets.txt", kReadWrite, true},
#ifdef _WIN32
    // Names Windows takes for devices or changes: a device would take the
    // lines and make no file, and "sets.txt." would be sets.txt.
    {"name_with_double_quotes", QStringLiteral("my \"lucky\" sets.txt"), nullptr, {}, false},
    {"device_name_nul", QStringLiteral("NUL"), nullptr, {}, false},
    {"device_name_with_an_extension", QStringLiteral("con.txt"), nullptr, {}, false},
    {"device_name_com1", QStringLiteral("COM1.txt"), nullptr, {}, false},
    {"trailing_dot_beside_the_same_name", QStringLiteral("sets.txt."), "sets.txt", kReadWrite, false},
    {"trailing_space", QStringLiteral("sets.txt "), "sets.txt", kReadWrite, false},
    {"question_mark", QStringLiteral("sets?.txt"), nullptr, {}, false},
#else
    {"pipe_nobody_reads", QStringLiteral("pipe"), nullptr, {}, false, "pipe"},
#endif
};
// clang-format on

class FailedSave : public SaveWindow, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailedSave, ShowsTheMessageOnceUnlessCancelledAndLeavesEverythingAsItWas)
{
    const FailureCase& c = GetParam();
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("folder")));
    QStringList names{QStringLiteral("folder")};
    if (c.oldFile) {
        Put(At(c.oldFile), kOldContent);
        ASSERT_TRUE(QFile::setPermissions(At(c.oldFile), c.oldPermissions));
        names << c.oldFile;
    }
#ifndef _WIN32
    if (c.pipe) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(At(c.pipe)).constData(), 0644), 0);
        names << c.pipe;
    }
#endif
    names.sort();
    ui.Generate();
    ui.SelectLine(42);
    const WindowState before = State();

    if (c.writeFailsPartWay)
        limit_.emplace(1000);
    const QString answer = c.path.isEmpty() ? QString() : At(c.path);
#ifdef _WIN32
    Save(answer);
#else
    {
        PipeHangGuard guard(QFile::encodeName(At(c.path)).toStdString());
        Save(answer);
        EXPECT_FALSE(guard.Fired()) << "the save waited on the pipe until the test read it";
    }
#endif
    limit_.reset();

    const std::size_t messages = c.path.isEmpty() ? 0 : 1;
    ASSERT_EQ(ui.messages.shown.size(), messages);
    if (messages != 0) {
        EXPECT_EQ(ui.messages.shown[0].prompt, kFailureMessage);
        EXPECT_EQ(ui.messages.shown[0].title, QString());
    }
    if (c.oldFile) {
        EXPECT_EQ(Read(At(c.oldFile)), kOldContent);
        // The *User flags answer for this process (root may write anything); compare the mode bits.
        // Windows has no group or others: Qt gives them the owner's bits there.
#ifdef _WIN32
        const QFile::Permissions mode(0x7000);
#else
        const QFile::Permissions mode(0x7077);
#endif
        EXPECT_EQ(QFile::permissions(At(c.oldFile)) & mode, c.oldPermissions & mode);
    }
    EXPECT_EQ(NamesInFolder(), names);
    EXPECT_EQ(State(), before);

    Save(At("after.txt"));
    EXPECT_EQ(ui.messages.shown.size(), messages);
    EXPECT_EQ(Read(At("after.txt")), CountedRunFile());
    ASSERT_EQ(ui.cmDiag.shown.size(), 2u);
    EXPECT_EQ(ui.cmDiag.shown[1].fileName, QString());
}

INSTANTIATE_TEST_SUITE_P(SaveSets, FailedSave, testing::ValuesIn(kFailures), test::CaseName);

TEST_F(SaveWindow, AfterNewAndASecondRunWritesTheSecondRunsLines)
{
    ui.Generate();
    Save(At("first.txt"));
    ui.ChooseNew();
    ui.Generate();
    Save(At("second.txt"));
    EXPECT_EQ(Read(At("first.txt")), CountedRunFile(0));
    // The script counts on where the first run stopped, 600 numbers later.
    EXPECT_EQ(Read(At("second.txt")), CountedRunFile(600 / 6));
}

// The export: an empty file under the name as given, and never a message.
struct ExportCase {
    const char* name;
    QString path;  // empty: cancel
    bool oldFile;
    bool created;
};

const ExportCase kExports[] = {
    {"creates_an_empty_file", QStringLiteral("page.htm"), false, true},
    {"cancel_makes_nothing", QString(), false, false},
    {"empties_an_existing_file", QStringLiteral("page.htm"), true, true},
    {"no_extension_is_added", QStringLiteral("page"), false, true},
    {"missing_folder_is_silent", QStringLiteral("no/such/page.htm"), false, false},
    {"folder_given_as_the_path_is_silent", QStringLiteral("folder"), false, false},
};

class ExportSets : public SaveWindow, public testing::WithParamInterface<ExportCase> {};

TEST_P(ExportSets, MakesAnEmptyFileAndShowsNothing)
{
    const ExportCase& c = GetParam();
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("folder")));
    if (c.oldFile)
        Put(At(c.path), kOldContent);
    ui.Generate();
    ui.SelectLine(7);
    const WindowState before = State();

    Export(c.path.isEmpty() ? QString() : At(c.path));
    if (c.created) {
        EXPECT_EQ(Read(At(c.path)), QByteArray());
    }
    QStringList names{QStringLiteral("folder")};
    if (c.created)
        names << QFileInfo(c.path).fileName();
    names.sort();
    EXPECT_EQ(NamesInFolder(), names);
    EXPECT_TRUE(ui.messages.shown.empty());
    ASSERT_EQ(ui.cmDiag.shown.size(), 1u);
    EXPECT_EQ(ui.cmDiag.shown[0].fileName, QString());
    EXPECT_EQ(ui.cmDiag.shown[0].filter, kExportFilter);
    EXPECT_EQ(State(), before);
}

INSTANTIATE_TEST_SUITE_P(SaveSets, ExportSets, testing::ValuesIn(kExports), test::CaseName);

}  // namespace
}  // namespace lotto
