// SPDX-License-Identifier: MIT
// Drives Qt's real file dialog the way a user does: type a name, press
// Enter (or Esc). The child names are Qt's own and stable for years.
#include "CommonDialog.h"
#include "FilesystemPath.h"
#include "ModalWindows.h"
#include "NamedCases.h"
#include "SetsFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace lotto {
namespace {

const QString kSaveFilter = QStringLiteral("Text files (*.txt)|*.txt");
const QString kExportFilter = QStringLiteral("Web Page (*.htm)|*htm");

// What the open dialog showed, and what it did beyond what it was asked.
struct DialogSeen {
    bool shown = false;
    QStringList fileTypes;
    QStringList patterns;
    bool askedAQuestion = false;
    bool stayedOpen = false;
};

struct DialogCase {
    const char* name;
    QString filter;
    const char* typed;  // UTF-8, in the test folder; nullptr presses Esc
    bool fileExists;
    QString description;
    QStringList patterns;
    bool typedWithoutFolder = false;  // then it names a file in the dialog's folder
};

using test::PrintTo;

// clang-format off
const DialogCase kDialogCases[] = {
    {"new_file", kSaveFilter, "sets.txt", false, "Text files (*.txt)", {"*.txt"}},
    {"existing_file_without_a_question", kSaveFilter, "sets.txt", true, "Text files (*.txt)", {"*.txt"}},
    {"no_suffix_added", kSaveFilter, "sets", false, "Text files (*.txt)", {"*.txt"}},
    {"non_ascii_name", kSaveFilter, "Lottozahlen äöü ß 数字.txt", false, "Text files (*.txt)", {"*.txt"}},
    {"web_page_pattern_as_given", kExportFilter, "page.htm", false, "Web Page (*.htm)", {"*htm"}},
    {"cancel", kSaveFilter, nullptr, false, "Text files (*.txt)", {"*.txt"}},
    // Qt alone would take the quoted part as the name, in the dialog's folder.
    {"double_quotes_in_a_full_path", kSaveFilter, "my \"lucky\" sets.txt", false, "Text files (*.txt)", {"*.txt"}},
    {"double_quotes_in_a_bare_name", kSaveFilter, "my \"lucky\" sets.txt", false, "Text files (*.txt)", {"*.txt"}, true},
    {"name_in_double_quotes", kSaveFilter, "\"lucky\"", true, "Text files (*.txt)", {"*.txt"}},
};
// clang-format on

class RealDialog : public testing::Test, public testing::WithParamInterface<DialogCase> {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    void TearDown() override { timers_ = std::make_unique<QObject>(); }

    // Runs `act` on the dialog once it is the modal window.
    void WhenShown(const std::function<void(QFileDialog&)>& act, int triesLeft = 500)
    {
        QTimer::singleShot(10, timers_.get(), [this, act, triesLeft] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                act(*dialog);
            else if (triesLeft > 0)
                WhenShown(act, triesLeft - 1);
        });
    }

    void Answer(QFileDialog& dialog, const DialogCase& c, DialogSeen& seen)
    {
        seen.shown = true;
        if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            for (int i = 0; i < types->count(); ++i)
                seen.fileTypes << types->itemText(i);
        }
        if (auto* model = dialog.findChild<QFileSystemModel*>())
            seen.patterns = model->nameFilters();
        if (!c.typed) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return;
        }
        // Any question would open inside the key press; note it and say no.
        QTimer::singleShot(0, timers_.get(), [&seen] {
            if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen.askedAQuestion = true;
                question->reject();
            }
        });
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            ADD_FAILURE() << "no file name box";
            dialog.reject();
            return;
        }
        // The user first goes to another folder, which holds a file of the
        // quoted name, and types into the name box of the active dialog. The
        // box then has the focus; the dialog writes the name of a file it
        // selects in its list only into a box without it.
        dialog.setDirectory(DialogFolder());
        if (!QTest::qWaitForWindowActive(&dialog))
            ADD_FAILURE() << "the dialog never became the active window";
        name->setFocus(Qt::MouseFocusReason);
        name->setText(c.typedWithoutFolder ? QString::fromUtf8(c.typed)
                                           : folder_.filePath(QString::fromUtf8(c.typed)));
        QTest::keyClick(name, Qt::Key_Return);
        if (dialog.isVisible()) {
            seen.stayedOpen = true;
            dialog.reject();
        }
    }

    QString DialogFolder() const { return folder_.filePath(QStringLiteral("elsewhere")); }

    QTemporaryDir folder_;
    std::unique_ptr<QObject> timers_ = std::make_unique<QObject>();
};

TEST_P(RealDialog, ShowsTheFilterAsGivenAndReturnsTheTypedPath)
{
    const DialogCase& c = GetParam();
    const QString typed = c.typed ? QString::fromUtf8(c.typed) : QString();
    const QString path = !c.typed               ? QString()
                         : c.typedWithoutFolder ? QDir(DialogFolder()).filePath(typed)
                                                : folder_.filePath(typed);
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("elsewhere")));
    const QString unrelated = QDir(DialogFolder()).filePath(QStringLiteral("lucky"));
    {
        QFile other(unrelated);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("another file");
    }
    // Windows allows no double quote in a file name: there the dialog still
    // returns the name as typed, and the save refuses it.
#ifdef _WIN32
    const bool systemRefusesName = c.typed && typed.contains(QLatin1Char('"'));
#else
    const bool systemRefusesName = false;
#endif
    if (c.fileExists && !systemRefusesName) {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QtCommonDialog dialog;
    dialog.SetFileName(QStringLiteral("left over.txt"));
    dialog.SetFilter(c.filter);
    DialogSeen seen;
    WhenShown([&](QFileDialog& shown) { Answer(shown, c, seen); });

    dialog.ShowSave(nullptr);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.fileTypes, QStringList{c.description});
    EXPECT_EQ(seen.patterns, c.patterns);
    EXPECT_FALSE(seen.askedAQuestion);
    EXPECT_FALSE(seen.stayedOpen);
    EXPECT_EQ(dialog.FileName().toStdString(), path.toStdString());
    // The dialog itself writes nothing; the path it returns names the file for the system.
    if (systemRefusesName) {
        EXPECT_FALSE(WriteSetsFile(ToFilesystemPath(dialog.FileName()), {"07"}));
        EXPECT_FALSE(QFile::exists(path));
    } else if (c.typed) {
        EXPECT_EQ(QFile::exists(path), c.fileExists);
        ASSERT_TRUE(WriteSetsFile(ToFilesystemPath(dialog.FileName()), {"07"}));
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), "07\r\n");
    }
    QFile other(unrelated);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), "another file");
}

INSTANTIATE_TEST_SUITE_P(CommonDialog, RealDialog, testing::ValuesIn(kDialogCases), test::CaseName);

// A path through a symbolic link, to a folder or to the file itself, comes
// back as the user typed it, its links in place: the save applies its own
// rule to every link on the path, which it cannot once the dialog has put
// a link's target in its place.
enum class Asked { Save, Open };

struct LinkedPathCase {
    const char* name;
    Asked asked;
    const char* typed;  // in the test folder
};

const LinkedPathCase kLinkedPaths[] = {
    {"save_through_a_folder_link", Asked::Save, "linked/sets.txt"},
    {"save_to_a_link", Asked::Save, "link.txt"},
    {"open_through_a_folder_link", Asked::Open, "linked/sets.txt"},
    {"open_a_link", Asked::Open, "link.txt"},
};

class LinkedPathDialog : public testing::Test, public testing::WithParamInterface<LinkedPathCase> {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    void TearDown() override { timers_ = std::make_unique<QObject>(); }

    QTemporaryDir folder_;
    std::unique_ptr<QObject> timers_ = std::make_unique<QObject>();
};

TEST_P(LinkedPathDialog, ReturnsThePathWithItsLinks)
{
#ifdef _WIN32
    GTEST_SKIP() << "links are made and followed on Linux";
#else
    const LinkedPathCase& c = GetParam();
    const std::filesystem::path root = ToFilesystemPath(folder_.path());
    std::filesystem::create_directory(root / "real");
    ASSERT_TRUE(WriteSetsFile(root / "real" / "sets.txt", {"07"}));
    std::filesystem::create_directory_symlink("real", root / "linked");
    std::filesystem::create_symlink("real/sets.txt", root / "link.txt");
    const QString typed = folder_.filePath(QString::fromUtf8(c.typed));
    bool stayedOpen = false;
    test::WhenModalShown<QFileDialog>(timers_.get(), [&](QFileDialog& shown) {
        auto* name = shown.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            ADD_FAILURE() << "no file name box";
            shown.reject();
            return;
        }
        if (!QTest::qWaitForWindowActive(&shown))
            ADD_FAILURE() << "the dialog never became the active window";
        name->setFocus(Qt::MouseFocusReason);
        name->setText(typed);
        QTest::keyClick(name, Qt::Key_Return);
        if (shown.isVisible()) {
            stayedOpen = true;
            shown.reject();
        }
    });

    QtCommonDialog dialog;
    if (c.asked == Asked::Save)
        dialog.ShowSave(nullptr);
    else
        dialog.ShowOpen(nullptr);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(dialog.FileName().toStdString(), typed.toStdString());
#endif
}

INSTANTIATE_TEST_SUITE_P(CommonDialog, LinkedPathDialog, testing::ValuesIn(kLinkedPaths),
                         test::CaseName);

}  // namespace
}  // namespace lotto
