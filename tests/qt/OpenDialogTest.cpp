// SPDX-License-Identifier: MIT
// Drives Qt's real file dialog as an open dialog, the way a user does: type
// a name and press Enter, or press Esc. The child names are Qt's own.
#include "CommonDialog.h"
#include "ModalWindows.h"
#include "NamedCases.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lotto {
namespace {

const QString kOpenFilter = QStringLiteral("Text files (*.txt)|*.txt|All files (*.*)|*.*");

struct OpenCase {
    const char* name;
    const char* typed;  // in the test folder; nullptr presses Esc
    bool taken;         // the dialog closes and gives the path back
};

using test::PrintTo;

const OpenCase kOpenCases[] = {
    {"existing_file", "sets.txt", true},
    {"existing_file_without_a_dot", "sets", true},
    {"missing_file_is_not_taken", "missing.txt", false},
    {"cancel", nullptr, false},
};

// What the dialog showed, as each file type was chosen in turn.
struct Seen {
    bool shown = false;
    QStringList fileTypes;
    QList<QStringList> patterns;
    bool warned = false;
    bool stayedOpen = false;
};

class RealOpenDialog : public testing::TestWithParam<OpenCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        for (const char* name : {"sets.txt", "sets"}) {
            QFile file(folder_.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    void TearDown() override { timers_ = std::make_unique<QObject>(); }

    void Answer(QFileDialog& dialog, const OpenCase& c, Seen& seen)
    {
        seen.shown = true;
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* model = dialog.findChild<QFileSystemModel*>();
        if (types && model) {
            for (int i = 0; i < types->count(); ++i) {
                seen.fileTypes << types->itemText(i);
                dialog.selectNameFilter(dialog.nameFilters().value(i));
                seen.patterns << model->nameFilters();
            }
        }
        if (!c.typed) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return;
        }
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            ADD_FAILURE() << "no file name box";
            dialog.reject();
            return;
        }
        // A missing file gets a warning inside the key press; note it and close it.
        test::WhenModalShown<QMessageBox>(
            timers_.get(),
            [&seen](QMessageBox& warning) {
                seen.warned = true;
                warning.close();
            },
            100);
        // Typed into the name box of the active dialog, which then has the focus.
        if (!QTest::qWaitForWindowActive(&dialog))
            ADD_FAILURE() << "the dialog never became the active window";
        name->setFocus(Qt::MouseFocusReason);
        name->setText(folder_.filePath(QString::fromLatin1(c.typed)));
        QTest::keyClick(name, Qt::Key_Return);
        if (dialog.isVisible()) {
            seen.stayedOpen = true;
            dialog.reject();
        }
    }

    QTemporaryDir folder_;
    std::unique_ptr<QObject> timers_ = std::make_unique<QObject>();
};

TEST_P(RealOpenDialog, OffersBothFileTypesAndTakesOnlyAnExistingFile)
{
    const OpenCase& c = GetParam();
    QtCommonDialog dialog;
    dialog.SetFileName(QStringLiteral("left over.txt"));
    dialog.SetFilter(kOpenFilter);
    Seen seen;
    test::WhenModalShown<QFileDialog>(timers_.get(),
                                      [&](QFileDialog& shown) { Answer(shown, c, seen); });

    dialog.ShowOpen(nullptr);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.fileTypes, (QStringList{"Text files (*.txt)", "All files (*.*)"}));
    // "All files" lists names without a dot too, as the saved "sets" has none.
    EXPECT_EQ(seen.patterns, (QList<QStringList>{{"*.txt"}, {"*"}}));
    EXPECT_EQ(seen.stayedOpen, c.typed && !c.taken);
    EXPECT_EQ(seen.warned, c.typed && !c.taken);
    EXPECT_EQ(dialog.FileName(),
              c.taken ? folder_.filePath(QString::fromLatin1(c.typed)) : QString());
}

INSTANTIATE_TEST_SUITE_P(CommonDialog, RealOpenDialog, testing::ValuesIn(kOpenCases),
                         test::CaseName);

// Told a folder, a file in it and the filter to show first, the dialog opens
// there with the file selected and listed, and Enter takes it.
struct StartCase {
    const char* name;
    const char* file;
    int filterIndex;
    const char* fileType;  // shown in front
};

const StartCase kStarts[] = {
    {"text_file_under_text_files", "sets.txt", 1, "Text files (*.txt)"},
    {"name_without_a_dot_under_all_files", "sets", 2, "All files (*.*)"},
};

class RealOpenDialogStart : public testing::TestWithParam<StartCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        for (const char* name : {"sets.txt", "sets", "other.txt"}) {
            QFile file(folder_.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    void TearDown() override { timers_ = std::make_unique<QObject>(); }

    QTemporaryDir folder_;
    std::unique_ptr<QObject> timers_ = std::make_unique<QObject>();
};

struct StartSeen {
    QString folder;
    QStringList selected;
    QString typedName;
    QString fileType;
    bool listed = false;
};

TEST_P(RealOpenDialogStart, StartsInTheFolderWithTheFileSelected)
{
    const StartCase& c = GetParam();
    const QString file = QString::fromLatin1(c.file);
    QtCommonDialog dialog;
    dialog.SetInitDir(folder_.path());
    dialog.SetFileName(file);
    dialog.SetFilter(kOpenFilter);
    dialog.SetFilterIndex(c.filterIndex);
    StartSeen seen;
    test::WhenModalShown<QFileDialog>(timers_.get(), [&](QFileDialog& shown) {
        seen.folder = shown.directory().absolutePath();
        seen.selected = shown.selectedFiles();
        if (auto* name = shown.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            seen.typedName = name->text();
        if (auto* types = shown.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
            seen.fileType = types->currentText();
        if (auto* model = shown.findChild<QFileSystemModel*>())
            seen.listed = QDir::match(model->nameFilters(), file);
        QTest::keyClick(&shown, Qt::Key_Return);
        if (shown.isVisible())
            shown.reject();
    });

    dialog.ShowOpen(nullptr);
    EXPECT_EQ(seen.folder, QDir(folder_.path()).absolutePath());
    EXPECT_EQ(seen.selected, QStringList{folder_.filePath(file)});
    EXPECT_EQ(seen.typedName, file);
    EXPECT_EQ(seen.fileType, QString::fromLatin1(c.fileType));
    EXPECT_TRUE(seen.listed);
    EXPECT_EQ(dialog.FileName(), folder_.filePath(file));
}

INSTANTIATE_TEST_SUITE_P(CommonDialog, RealOpenDialogStart, testing::ValuesIn(kStarts),
                         test::CaseName);

}  // namespace
}  // namespace lotto
