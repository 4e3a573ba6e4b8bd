// SPDX-License-Identifier: MIT
// What a Windows user meets that the offscreen platform cannot show: the
// clipboard as other programs read it, Print where Windows has no printer,
// and the names Windows' own Save As and Open dialogs hand back.
#include "CommonDialog.h"
#include "MessageBoxService.h"
#include "ModalWindows.h"
#include "NamedCases.h"
#include "PrintService.h"
#include "RandomScript.h"
#include "SetLine.h"
#include "SetsFile.h"
#include "WindowDoubles.h"
#include "WindowsFileDialogAnswer.h"
#include "frmMain.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lotto {
namespace {

using test::PrintTo;

// The main window on the program's own services, the random source and the
// end of the program aside.
struct WindowOnRealServices {
    WindowOnRealServices()
        : window(std::make_unique<frmMain>(
              FormServices{random, messages, end, cmDiag, printer, settings}))
    {
    }

    [[nodiscard]] bool ShowActive() const
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        return QTest::qWaitForWindowActive(window.get());
    }

    void Generate() const
    {
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdGen")),
                          Qt::LeftButton);
    }

    test::RandomScript random;
    QtMessageBoxService messages;
    test::EndRecorder end;
    QtCommonDialog cmDiag;
    QtPrintService printer;
    // A settings file of the test's own, never the user's.
    QTemporaryDir settingsFolder;
    QSettings settings{settingsFolder.filePath(QStringLiteral("settings.ini")),
                       QSettings::IniFormat};
    std::unique_ptr<frmMain> window;
};

// The saved file's bytes for the window's list.
std::string SavedBytesOf(const frmMain& window)
{
    const auto* list = window.findChild<QListWidget*>(QStringLiteral("lstNums"));
    std::vector<std::string> lines;
    for (int i = 0; list && i < list->count(); ++i)
        lines.push_back(list->item(i)->text().toStdString());
    return SetsFileBytes(lines);
}

TEST(WindowsClipboard, CopyGivesOtherProgramsTheSavedFilesBytes)
{
    test::WindowWithDoubles ui;
    ASSERT_TRUE(ui.ShowActive());
    ui.Generate();
    QTest::keyClick(ui.window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

    // Qt hands the text over only when asked: the window keeps running
    // while the reader reads.
    QProcess reader;
    QEventLoop loop;
    QObject::connect(&reader, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&reader, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    reader.start(QStringLiteral(LOTTO_CLIPBOARD_READER), {});
    loop.exec();
    ASSERT_EQ(reader.state(), QProcess::NotRunning) << "the reader did not end";
    EXPECT_EQ(reader.exitCode(), 0) << reader.errorString().toStdString();
    const QByteArray read = reader.readAllStandardOutput();
    const std::string saved = SavedBytesOf(*ui.window);
    EXPECT_EQ(read.size(), static_cast<qsizetype>(kSetsFileSize));
    EXPECT_TRUE(read.toStdString() == saved)
        << "the clipboard's text is not the saved file's bytes";
}

// What a message box showed.
struct ShownBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*>::size_type buttons = 0;
    bool okButton = false;
};

TEST(WindowsPrinting, WithoutAPrinterSaysSoInsteadOfShowingNothing)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed here";
    WindowOnRealServices ui;
    ASSERT_TRUE(ui.ShowActive());
    ui.Generate();
    std::vector<ShownBox> shown;
    test::WhenModalShown<QMessageBox>(ui.window.get(), [&](QMessageBox& box) {
        shown.push_back({box.text(), box.windowTitle(), box.icon(), box.buttons().size(),
                         box.button(QMessageBox::Ok) != nullptr});
        box.button(QMessageBox::Ok)->click();
    });

    QTest::keyClick(ui.window.get(), Qt::Key_P, Qt::ControlModifier);

    ASSERT_EQ(shown.size(), 1u) << "Print showed no message";
    EXPECT_EQ(shown[0].text,
              QStringLiteral("No printer is installed. Add a printer in the system's settings, "
                             "then try again."));
    EXPECT_EQ(shown[0].title, QStringLiteral("Lotto Ballix"));
    EXPECT_EQ(shown[0].icon, QMessageBox::Information);
    EXPECT_EQ(shown[0].buttons, 1);
    EXPECT_TRUE(shown[0].okButton);
}

std::string Listed(const QStringList& texts)
{
    return texts.join(QStringLiteral(" | ")).toStdString();
}

// What showed while a command ran: each message box's text, answered OK.
struct ShownMessages {
    explicit ShownMessages(QWidget* window)
    {
        // Looks as long as the window lasts: Windows' dialog may be open a while.
        test::WhenModalShown<QMessageBox>(
            window,
            [this](QMessageBox& box) {
                texts << box.text();
                if (QAbstractButton* ok = box.button(QMessageBox::Ok))
                    ok->click();
                else
                    box.reject();
            },
            60000);
    }
    QStringList texts;
};

// Runs the window's command and answers the Windows dialog it shows with the
// typed name and the button; the test fails where no such dialog came or it
// did not close on the button.
void AnswerDialogOf(const frmMain& window, const char* command, const QString& typed,
                    test::WindowsFileDialogAnswer::Button button)
{
    auto* action = window.findChild<QAction*>(QString::fromUtf8(command));
    ASSERT_TRUE(action && action->isEnabled()) << command;
    test::WindowsFileDialogAnswer answer(window.winId(), typed, button);
    action->trigger();
    const test::WindowsFileDialogAnswer::Report report = answer.Finish();
    EXPECT_TRUE(report.dialogShown) << "no Windows dialog owned by the window came";
    EXPECT_TRUE(report.nameTyped) << "the dialog has no file name field that took the name";
    EXPECT_TRUE(report.closedByButton) << "the dialog stayed open; closed then: "
                                       << report.leftOpen.join(QStringLiteral("; ")).toStdString();
}

// The folder's names, sorted, "sub" included.
std::string NamesIn(const QTemporaryDir& folder)
{
    return Listed(
        QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name));
}

QString TypedPath(const QTemporaryDir& folder, const char* typed)
{
    return QDir::toNativeSeparators(folder.path()) + QLatin1Char('\\') + QString::fromUtf8(typed);
}

using Button = test::WindowsFileDialogAnswer::Button;

// A name typed into Save's or Export's dialog, with Windows' backslashes, as
// the dialog's whole path: the file is made under exactly that name, or,
// after Cancel, nothing is.
enum class Holds { SetsLines, NothingWritten };

struct TypedNameCase {
    const char* name;
    const char* command;
    const char* typed;  // UTF-8, in the test folder
    Button button;
    const char* saved;  // the name the folder then holds; nullptr: none
    Holds holds;
};

const TypedNameCase kTypedNames[] = {
    {"plain_name", "mnuSave", "sets.txt", Button::Ok, "sets.txt", Holds::SetsLines},
    {"no_extension_is_added", "mnuSave", "sets", Button::Ok, "sets", Holds::SetsLines},
    {"spaces_and_non_ascii_letters", "mnuSave", "Lottozahlen äöü ß 数字.txt", Button::Ok,
     "Lottozahlen äöü ß 数字.txt", Holds::SetsLines},
    {"in_a_subfolder_with_a_backslash", "mnuSave", "sub\\sets.txt", Button::Ok, "sub/sets.txt",
     Holds::SetsLines},
    // Export's filter is "*htm": Windows adds no ".htm" either.
    {"export_adds_no_extension", "mnuExport", "page", Button::Ok, "page", Holds::NothingWritten},
    {"cancel_saves_nothing", "mnuSave", "sets.txt", Button::Cancel, nullptr, Holds::NothingWritten},
    {"cancel_exports_nothing", "mnuExport", "page.htm", Button::Cancel, nullptr,
     Holds::NothingWritten},
};

class SaveDialogName : public testing::TestWithParam<TypedNameCase> {};

TEST_P(SaveDialogName, SavesUnderTheNameTyped)
{
    const TypedNameCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    WindowOnRealServices ui;
    ASSERT_TRUE(ui.ShowActive());
    ui.Generate();
    ShownMessages messages(ui.window.get());

    AnswerDialogOf(*ui.window, c.command, TypedPath(folder, c.typed), c.button);

    EXPECT_EQ(Listed(messages.texts), "");
    QStringList expected{QStringLiteral("sub")};
    if (c.saved && !QString::fromUtf8(c.saved).contains(QLatin1Char('/')))
        expected << QString::fromUtf8(c.saved);
    expected.sort();
    EXPECT_EQ(NamesIn(folder), Listed(expected));
    if (!c.saved) {
        EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("sub"))).isEmpty());
        return;
    }
    QFile saved(folder.filePath(QString::fromUtf8(c.saved)));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "nothing saved as " << c.saved;
    const std::string bytes = saved.readAll().toStdString();
    if (c.holds == Holds::SetsLines)
        EXPECT_TRUE(bytes == SavedBytesOf(*ui.window)) << "the file is not the list's lines";
    else
        EXPECT_EQ(bytes, "");
}

INSTANTIATE_TEST_SUITE_P(WindowsSave, SaveDialogName, testing::ValuesIn(kTypedNames),
                         test::CaseName);

bool WriteFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}

// New, then the number of lines listed.
int ListedAfterNew(const frmMain& window)
{
    window.findChild<QAction*>(QStringLiteral("mnuNew"))->trigger();
    return window.findChild<QListWidget*>(QStringLiteral("lstNums"))->count();
}

// A sets file named in Open's dialog is read back into the list, whatever
// its name: the dialog hands back the existing file typed, even without ".txt".
struct OpenedNameCase {
    const char* name;
    const char* file;  // UTF-8, in the test folder, also what is typed
};

const OpenedNameCase kOpenedNames[] = {
    {"plain_name", "sets.txt"},
    {"without_an_extension", "sets"},
    {"spaces_and_non_ascii_letters", "Lottozahlen äöü ß 数字.txt"},
};

class OpenDialogName : public testing::TestWithParam<OpenedNameCase> {};

TEST_P(OpenDialogName, ReadsBackTheFileNamed)
{
    const OpenedNameCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WindowOnRealServices ui;
    ASSERT_TRUE(ui.ShowActive());
    // A run's lines in the file, then a list emptied by New: what shows
    // after Open can only have come from the file.
    ui.Generate();
    const std::string fileBytes = SavedBytesOf(*ui.window);
    ASSERT_TRUE(WriteFile(folder.filePath(QString::fromUtf8(c.file)), fileBytes));
    ASSERT_EQ(ListedAfterNew(*ui.window), 0);
    ShownMessages messages(ui.window.get());

    AnswerDialogOf(*ui.window, "mnuOpen", TypedPath(folder, c.file), Button::Ok);

    EXPECT_EQ(Listed(messages.texts), "");
    EXPECT_TRUE(SavedBytesOf(*ui.window) == fileBytes) << "the list is not the file's lines";
}

INSTANTIATE_TEST_SUITE_P(WindowsOpen, OpenDialogName, testing::ValuesIn(kOpenedNames),
                         test::CaseName);

// Open's second dialog starts with the file opened before already named in
// it; Cancel still opens nothing.
TEST(WindowsOpen, CancelOpensNothingThoughTheLastFileIsNamed)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WindowOnRealServices ui;
    ASSERT_TRUE(ui.ShowActive());
    ui.Generate();
    const std::string fileBytes = SavedBytesOf(*ui.window);
    ASSERT_TRUE(WriteFile(folder.filePath(QStringLiteral("sets.txt")), fileBytes));
    ASSERT_EQ(ListedAfterNew(*ui.window), 0);
    ShownMessages messages(ui.window.get());
    AnswerDialogOf(*ui.window, "mnuOpen", TypedPath(folder, "sets.txt"), Button::Ok);
    ASSERT_TRUE(SavedBytesOf(*ui.window) == fileBytes) << "the first Open read nothing";
    ASSERT_EQ(ListedAfterNew(*ui.window), 0);

    AnswerDialogOf(*ui.window, "mnuOpen", TypedPath(folder, "sets.txt"), Button::Cancel);

    EXPECT_EQ(Listed(messages.texts), "");
    EXPECT_EQ(ui.window->findChild<QListWidget*>(QStringLiteral("lstNums"))->count(), 0);
}

}  // namespace
}  // namespace lotto
