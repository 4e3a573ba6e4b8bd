// SPDX-License-Identifier: MIT
// What a Windows user meets that the offscreen platform cannot show: the
// clipboard as other programs read it, Print where Windows has no printer,
// and the name the save dialog hands back.
#include "CommonDialog.h"
#include "MessageBoxService.h"
#include "ModalWindows.h"
#include "NamedCases.h"
#include "PrintService.h"
#include "RandomScript.h"
#include "SetLine.h"
#include "SetsFile.h"
#include "WindowDoubles.h"
#include "frmMain.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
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
        : window(std::make_unique<frmMain>(FormServices{random, messages, end, cmDiag, printer}))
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

    testing::RandomScript random;
    QtMessageBoxService messages;
    testing::EndRecorder end;
    QtCommonDialog cmDiag;
    QtPrintService printer;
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
    testing::WindowWithDoubles ui;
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
    testing::WhenModalShown<QMessageBox>(ui.window.get(), [&](QMessageBox& box) {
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

// A name typed into the save dialog, with Windows' backslashes, as the
// dialog's whole path: the file is saved under exactly that name.
struct TypedNameCase {
    const char* name;
    const char* typed;  // UTF-8, in the test folder
    const char* saved;  // the name the folder then holds
};

const TypedNameCase kTypedNames[] = {
    {"plain_name", "sets.txt", "sets.txt"},
    {"no_extension_is_added", "sets", "sets"},
    {"spaces_and_non_ascii_letters", "Lottozahlen äöü ß 数字.txt", "Lottozahlen äöü ß 数字.txt"},
    {"in_a_subfolder_with_a_backslash", "sub\\sets.txt", "sub/sets.txt"},
};

class SaveDialogName : public ::testing::TestWithParam<TypedNameCase> {};

TEST_P(SaveDialogName, SavesUnderTheNameTyped)
{
    const TypedNameCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    WindowOnRealServices ui;
    ASSERT_TRUE(ui.ShowActive());
    ui.Generate();
    const QString typed =
        QDir::toNativeSeparators(folder.path()) + QLatin1Char('\\') + QString::fromUtf8(c.typed);
    bool dialogShown = false;
    testing::WhenModalShown<QFileDialog>(ui.window.get(), [&](QFileDialog& dialog) {
        dialogShown = true;
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) {
            ADD_FAILURE() << "the save dialog has no file name field";
            dialog.reject();
            return;
        }
        edit->setText(typed);
        QTest::keyClick(edit, Qt::Key_Return);
        if (dialog.isVisible())
            dialog.reject();
    });

    QTest::keyClick(ui.window.get(), Qt::Key_S, Qt::ControlModifier);

    ASSERT_TRUE(dialogShown);
    QFile saved(folder.filePath(QString::fromUtf8(c.saved)));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "nothing saved as " << c.saved;
    EXPECT_TRUE(saved.readAll().toStdString() == SavedBytesOf(*ui.window));
    QStringList expected{QStringLiteral("sub")};
    if (!QString::fromUtf8(c.saved).contains(QLatin1Char('/')))
        expected << QString::fromUtf8(c.saved);
    expected.sort();
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              expected);
}

INSTANTIATE_TEST_SUITE_P(WindowsSave, SaveDialogName, ::testing::ValuesIn(kTypedNames),
                         test::CaseName);

}  // namespace
}  // namespace lotto
