// SPDX-License-Identifier: MIT
#pragma once

// A save that waits on a pipe would hang its test for good. If the test is
// still running after a generous while, this opens the pipe for reading and
// keeps draining it, which frees such a save: it then goes through where it
// should have been refused, and the test sees that. Not a measure of speed:
// a save that does not wait ends in microseconds.

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace lotto::test {

class PipeHangGuard {
public:
    explicit PipeHangGuard(std::filesystem::path pipe) : thread_([this, pipe] { Watch(pipe); }) {}
    PipeHangGuard(const PipeHangGuard&) = delete;
    PipeHangGuard& operator=(const PipeHangGuard&) = delete;
    ~PipeHangGuard()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    // Whether the guard had to free a waiting writer.
    bool Fired() const { return fired_; }

private:
    void Watch(const std::filesystem::path& pipe)
    {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; }))
            return;
        fired_ = true;
        const int fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        while (!wake_.wait_for(lock, std::chrono::milliseconds(1), [this] { return done_; })) {
            char buffer[4096];
            while (fd >= 0 && ::read(fd, buffer, sizeof buffer) > 0) {
            }
        }
        if (fd >= 0)
            ::close(fd);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> fired_ = false;
    std::thread thread_;
};

}  // namespace lotto::test
