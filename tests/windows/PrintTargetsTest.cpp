// SPDX-License-Identifier: MIT
// Printing to a PDF file where the file is no plain new file: the print keeps
// the promises of a save. A target that cannot take the whole PDF at once is
// refused with the message, without waiting, and an old file stays as it was.
#include "ChildProcess.h"
#include "FileContents.h"
#include "ModalWindows.h"
#include "NamedCases.h"
#include "PipeHangGuard.h"
#include "SampleContent.h"
#include "TempFolder.h"
#include "WindowDoubles.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lotto {
namespace {

namespace fs = std::filesystem;
using test::PrintTo;
using testing::kOldContent;
using testing::NamesIn;
using testing::Read;
using testing::WindowWithDoubles;

const QString kFailureMessage = QStringLiteral("Can't print the sets, try again");

enum class Target {
    OldFile,
    PipeNobodyReads,
    PipeWithReader,
    DevFull,
    FullDiskOverAnOldFile,  // 16 KiB, fewer than the PDF's
    FullDiskNewFile,
    OtherUsersLinkInStickyFolder,  // to the user's own file
    DanglingLink,                  // the user's own, to a file not there yet
};

struct TargetCase {
    const char* name;
    Target target;
    bool qtDialog;  // the name typed into Qt's print dialog, "overwrite?" answered Yes
    bool printed;
};

// clang-format off
const TargetCase kTargets[] = {
    {"old_file", Target::OldFile, false, true},
    {"pipe_nobody_reads", Target::PipeNobodyReads, false, false},
    {"pipe_with_a_reader", Target::PipeWithReader, false, true},
    {"dev_full", Target::DevFull, false, false},
    {"full_disk_over_an_old_file", Target::FullDiskOverAnOldFile, false, false},
    {"full_disk_new_file", Target::FullDiskNewFile, false, false},
    {"other_users_link_in_a_sticky_folder", Target::OtherUsersLinkInStickyFolder, false, false},
    {"dangling_link", Target::DanglingLink, false, true},
    {"old_file_typed_in_qts_dialog", Target::OldFile, true, true},
    {"pipe_nobody_reads_typed_in_qts_dialog", Target::PipeNobodyReads, true, false},
    {"dev_full_typed_in_qts_dialog", Target::DevFull, true, false},
    {"other_users_link_typed_in_qts_dialog", Target::OtherUsersLinkInStickyFolder, true, false},
    {"dangling_link_typed_in_qts_dialog", Target::DanglingLink, true, true},
};
// clang-format on

bool NeedsRoot(Target target)
{
    return target == Target::FullDiskOverAnOldFile || target == Target::FullDiskNewFile ||
           target == Target::OtherUsersLinkInStickyFolder;
}

bool IsPdf(const std::optional<std::string>& bytes)
{
    return bytes && bytes->starts_with("%PDF-") &&
           bytes->find("%%EOF", bytes->size() - std::min<std::size_t>(bytes->size(), 16)) !=
               std::string::npos;
}

void Put(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

QString Native(const fs::path& path)
{
    return QFile::decodeName(path.c_str());
}

class PrintTarget : public ::testing::TestWithParam<TargetCase> {
protected:
    void SetUp() override
    {
        if (NeedsRoot(GetParam().target) && ::geteuid() != 0)
            GTEST_SKIP() << "needs root to mount a small disk or plant another user's link";
        fs::permissions(folder_.Path(), static_cast<fs::perms>(0755));
        ASSERT_TRUE(ui.ShowActive());
    }

    void TearDown() override
    {
        ui.window.reset();
        if (reader_ >= 0)
            ::close(reader_);
        if (mounted_)
            ::umount2(disk_.c_str(), MNT_DETACH);
    }

    // Where the test prints to, made as the row asks.
    fs::path MakeTarget()
    {
        const fs::path path = folder_ / "sets.pdf";
        switch (GetParam().target) {
        case Target::OldFile: Put(path, kOldContent); return path;
        case Target::PipeNobodyReads:
        case Target::PipeWithReader:
            EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
            if (GetParam().target == Target::PipeWithReader)
                reader_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            return path;
        case Target::DevFull: return "/dev/full";
        case Target::FullDiskOverAnOldFile:
        case Target::FullDiskNewFile: {
            fs::create_directory(disk_);
            if (::mount("tmpfs", disk_.c_str(), "tmpfs", 0, "size=16k,mode=0755") != 0) {
                ADD_FAILURE() << "cannot mount a small tmpfs: " << std::strerror(errno);
                return {};
            }
            mounted_ = true;
            const fs::path onDisk = disk_ / "sets.pdf";
            if (GetParam().target == Target::FullDiskOverAnOldFile)
                Put(onDisk, kOldContent);
            return onDisk;
        }
        case Target::OtherUsersLinkInStickyFolder: {
            // Root's folder open to all, like /tmp; the user saving is root here.
            const fs::path sticky = folder_ / "sticky";
            fs::create_directory(sticky);
            fs::permissions(sticky, static_cast<fs::perms>(01777));
            Put(folder_ / "victim.txt", kOldContent);
            const fs::path link = sticky / "trap.pdf";
            fs::create_symlink(folder_ / "victim.txt", link);
            constexpr uid_t kOtherUser = 4242;
            EXPECT_EQ(::lchown(link.c_str(), kOtherUser, kOtherUser), 0);
            return link;
        }
        case Target::DanglingLink:
            fs::create_symlink("new.pdf", folder_ / "link.pdf");
            return folder_ / "link.pdf";
        }
        return {};
    }

    // Ctrl+P, the PDF printer chosen, the path typed and Print pressed, any
    // question whether to overwrite answered Yes. Gives the questions asked.
    QStringList PrintThroughQtsDialog(const QString& path)
    {
        QStringList questions;
        ui.printer.qtDialog = true;
        testing::WhenModalShown<QPrintDialog>(ui.window.get(), [&](QPrintDialog& dialog) {
            auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
            auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* buttons =
                dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
            if (!printers || !fileName || !buttons) {
                ADD_FAILURE() << "Qt's print dialog has no printer list, file name or buttons";
                dialog.reject();
                return;
            }
            printers->setCurrentIndex(printers->count() - 1);
            fileName->setText(path);
            testing::WhenModalShown<QMessageBox>(&dialog, [&](QMessageBox& question) {
                questions << question.text();
                question.button(QMessageBox::Yes)->click();
            });
            buttons->button(QDialogButtonBox::Ok)->click();
            // A box that refuses the name leaves the dialog open.
            if (dialog.isVisible())
                dialog.reject();
        });
        QTest::keyClick(ui.window.get(), Qt::Key_P, Qt::ControlModifier);
        return questions;
    }

    test::TempFolder folder_{"lotto-print"};
    const fs::path disk_ = folder_ / "disk";
    int reader_ = -1;
    bool mounted_ = false;
    WindowWithDoubles ui;
};

TEST_P(PrintTarget, WritesThePdfWholeOrShowsTheMessageAndKeepsWhatWasThere)
{
    const TargetCase& c = GetParam();
    ui.Generate();
    const fs::path path = MakeTarget();
    ASSERT_FALSE(path.empty());
    const fs::file_type type = fs::symlink_status(path).type();
    const std::set<fs::path> names = NamesIn(folder_.Path());

    QStringList questions;
    bool waited = false;
    {
        testing::PipeHangGuard guard(path);
        if (c.qtDialog) {
            questions = PrintThroughQtsDialog(Native(path));
        } else {
            ui.printer.answers.push_back(Native(path));
            QTest::keyClick(ui.window.get(), Qt::Key_P, Qt::ControlModifier);
        }
        waited = guard.Fired();
    }

    EXPECT_FALSE(waited) << "the print waited on the pipe until the test read it";
    EXPECT_EQ(ui.printer.shown, 1);
    if (c.printed) {
        EXPECT_TRUE(ui.messages.shown.empty());
    } else {
        ASSERT_EQ(ui.messages.shown.size(), 1u);
        EXPECT_EQ(ui.messages.shown[0].prompt, kFailureMessage);
    }
    // Qt's question before an existing file is replaced, in Qt's words.
    if (c.qtDialog) {
        EXPECT_EQ(questions.size(), c.target == Target::DanglingLink ? 0 : 1)
            << questions.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(fs::symlink_status(path).type(), type) << "the target is no longer what it was";
    switch (c.target) {
    case Target::OldFile:
    case Target::FullDiskOverAnOldFile:
        if (c.printed) {
            EXPECT_TRUE(IsPdf(Read(path)));
        } else {
            EXPECT_EQ(Read(path), kOldContent);
        }
        break;
    case Target::PipeWithReader: {
        std::string received;
        char buffer[8192];
        for (ssize_t got = 0; (got = ::read(reader_, buffer, sizeof buffer)) > 0;)
            received.append(buffer, static_cast<std::size_t>(got));
        EXPECT_TRUE(IsPdf(received)) << received.size() << " bytes, not the whole PDF";
        break;
    }
    case Target::FullDiskNewFile: EXPECT_EQ(NamesIn(disk_), std::set<fs::path>{}); break;
    case Target::OtherUsersLinkInStickyFolder:
        EXPECT_EQ(Read(folder_ / "victim.txt"), kOldContent);
        EXPECT_EQ(NamesIn(folder_ / "sticky"), std::set<fs::path>{"trap.pdf"});
        break;
    case Target::DanglingLink:
        ASSERT_TRUE(fs::is_symlink(fs::symlink_status(path)));
        EXPECT_EQ(fs::read_symlink(path), "new.pdf");
        EXPECT_TRUE(IsPdf(Read(folder_ / "new.pdf")));
        break;
    default: break;
    }
    std::set<fs::path> expectedNames = names;
    if (c.target == Target::DanglingLink)
        expectedNames.insert("new.pdf");
    EXPECT_EQ(NamesIn(folder_.Path()), expectedNames);
}

INSTANTIATE_TEST_SUITE_P(PrintSets, PrintTarget, ::testing::ValuesIn(kTargets), test::CaseName);

}  // namespace
}  // namespace lotto
