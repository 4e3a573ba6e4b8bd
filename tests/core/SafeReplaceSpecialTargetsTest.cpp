// SPDX-License-Identifier: MIT
// Targets that are no regular file: pipes, a socket, devices.
#include "PipeHangGuard.h"
#include "ReplaceFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <set>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace lotto {
namespace {

namespace fs = std::filesystem;
using test::kNewBytes;
using test::NamesIn;
using test::PrintTo;
using test::ReplaceFolder;

// Targets that are no regular file. Nothing waits for them: a pipe takes the
// bytes only when it can at once, and a device stays the device.
enum class Special {
    PipeWithoutReader,
    PipeWithReader,
    FullPipe,
    PipeWithLittleRoom,  // 2,000 bytes free, fewer than the save's
    HalfFullPipe,        // 32 KiB held, in as few pages as they fit
    PipeHoldingAFewBytes,
    // Another writer sent one-byte packets (a pipe written with O_DIRECT):
    // each takes a page, so a page is left though few bytes are held.
    PipeOfSmallPackets,
    Socket,
    DevNull,
    DevFull
};

enum class Command { Save, Export };

struct SpecialCase {
    const char* name;
    Special target;
    Command command;
    bool done;
};

const SpecialCase kSpecials[] = {
    {"pipe_nobody_reads", Special::PipeWithoutReader, Command::Save, false},
    {"pipe_with_a_reader", Special::PipeWithReader, Command::Save, true},
    {"pipe_too_full_to_take_the_bytes", Special::FullPipe, Command::Save, false},
    {"pipe_with_room_for_part_of_the_bytes", Special::PipeWithLittleRoom, Command::Save, false},
    // How its 32 KiB lie in the pipe's pages cannot be known: they might take them all.
    {"half_full_pipe", Special::HalfFullPipe, Command::Save, false},
    {"pipe_holding_a_few_bytes", Special::PipeHoldingAFewBytes, Command::Save, true},
    {"pipe_of_small_packets_with_one_page_left", Special::PipeOfSmallPackets, Command::Save, false},
    {"socket", Special::Socket, Command::Save, false},
    {"dev_null", Special::DevNull, Command::Save, true},
    {"dev_full", Special::DevFull, Command::Save, false},
    {"export_to_a_pipe_nobody_reads", Special::PipeWithoutReader, Command::Export, false},
    {"export_to_a_pipe_with_a_reader", Special::PipeWithReader, Command::Export, true},
};

// The bytes of a pipe of `size` that the test leaves free before the save, for
// the pipes it fills first.
std::optional<std::size_t> RoomLeftFree(Special target, std::size_t size)
{
    switch (target) {
    case Special::FullPipe: return 0;
    case Special::PipeWithLittleRoom: return 2000;
    case Special::HalfFullPipe: return size / 2;
    case Special::PipeHoldingAFewBytes: return size - 10;
    default: return std::nullopt;
    }
}

// One-byte packets, one to each page of the pipe but the last; gives the
// number of bytes written.
std::size_t FillPipeWithPackets(int writer, std::size_t size)
{
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    if (::fcntl(writer, F_SETFL, O_WRONLY | O_NONBLOCK | O_DIRECT) != 0)
        return 0;
    std::size_t filled = 0;
    while (filled + 1 < size / page && ::write(writer, "f", 1) == 1)
        ++filled;
    return filled;
}

// Writes into the pipe until only `room` of its `size` bytes are free, or it
// takes no more; gives the number of bytes written.
std::size_t FillPipeLeaving(int writer, std::size_t size, std::size_t room)
{
    const std::string page(4096, 'f');
    std::size_t filled = 0;
    while (filled + room < size) {
        const ssize_t wrote =
            ::write(writer, page.data(), std::min(page.size(), size - room - filled));
        if (wrote <= 0)
            break;
        filled += static_cast<std::size_t>(wrote);
    }
    return filled;
}

class SpecialTarget : public ReplaceFolder, public testing::WithParamInterface<SpecialCase> {
protected:
    void TearDown() override
    {
        for (int fd : fds_)
            ::close(fd);
        ReplaceFolder::TearDown();
    }

    int Keep(int fd)
    {
        fds_.push_back(fd);
        return fd;
    }

    std::vector<int> fds_;
};

TEST_P(SpecialTarget, TakesTheBytesAtOnceOrIsRefusedWithoutWaiting)
{
    const SpecialCase& c = GetParam();
    fs::path path = At("target");
    int reader = -1;
    std::size_t filled = 0;  // bytes the test put in the pipe
    switch (c.target) {
    case Special::PipeWithoutReader:
    case Special::PipeWithReader:
    case Special::FullPipe:
    case Special::PipeWithLittleRoom:
    case Special::HalfFullPipe:
    case Special::PipeHoldingAFewBytes:
    case Special::PipeOfSmallPackets:
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        if (c.target == Special::PipeWithoutReader)
            break;
        reader = Keep(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (const auto size = static_cast<std::size_t>(::fcntl(reader, F_GETPIPE_SZ));
            const auto room = RoomLeftFree(c.target, size)) {
            const int filler = Keep(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
            filled = FillPipeLeaving(filler, size, *room);
        } else if (c.target == Special::PipeOfSmallPackets) {
            const int filler = Keep(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
            filled = FillPipeWithPackets(filler, size);
            ASSERT_GT(filled, 0u) << "this pipe takes no packets";
        }
        break;
    case Special::Socket: {
        const int listener = Keep(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(path.native().size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, path.c_str());
        ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(listener, 1), 0);
        break;
    }
    case Special::DevNull: path = "/dev/null"; break;
    case Special::DevFull: path = "/dev/full"; break;
    }
    const fs::file_type type = fs::status(path).type();

    bool done = false;
    bool waited = false;
    {
        test::PipeHangGuard guard(path);
        done = c.command == Command::Save ? ReplaceFileContents(path, kNewBytes)
                                          : CreateEmptyFile(path);
        waited = guard.Fired();
    }
    EXPECT_FALSE(waited) << "the save waited on the pipe until the test read it";
    EXPECT_EQ(done, c.done);
    if (reader >= 0) {
        // Everything, or nothing at all, of the save: never a torn piece.
        std::string received;
        char buffer[8192];
        for (ssize_t got = 0; (got = ::read(reader, buffer, sizeof buffer)) > 0;)
            received.append(buffer, static_cast<std::size_t>(got));
        const std::string expected =
            std::string(filled, 'f') + (c.done && c.command == Command::Save ? kNewBytes : "");
        EXPECT_EQ(received.size(), expected.size());
        EXPECT_TRUE(received == expected);
    }
    // Root may make files in /dev: a rename there would put a file over the device.
    EXPECT_EQ(fs::status(path).type(), type);
    if (path.parent_path() == folder_.Path()) {
        EXPECT_EQ(NamesIn(folder_.Path()), std::set<fs::path>{"target"});
    }
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, SpecialTarget, testing::ValuesIn(kSpecials), test::CaseName);

}  // namespace
}  // namespace lotto
