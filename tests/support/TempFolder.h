// SPDX-License-Identifier: MIT
// A fresh folder in the system's temporary folder, removed with all it holds
// when the test ends, also when an assertion ends it early.
#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace lotto::test {

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "lotto")
    {
        std::random_device seed;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::filesystem::path candidate = base / (prefix + "-" + std::to_string(seed()));
            std::error_code error;
            if (std::filesystem::create_directory(candidate, error)) {
                path_ = std::move(candidate);
                return;
            }
        }
        throw std::runtime_error("no temporary folder could be made for " + prefix);
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // A test may have locked folders or made files read-only: they are opened
    // to the owner again first, or the removal would stop at them.
    ~TempFolder()
    {
        namespace fs = std::filesystem;
        std::error_code error;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
        for (fs::recursive_directory_iterator it(path_, error), end; !error && it != end;
             it.increment(error)) {
            const fs::file_status status = it->symlink_status(error);
            if (fs::is_directory(status))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
            else if (fs::is_regular_file(status))
                fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, error);
        }
        fs::remove_all(path_, error);
    }

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const
    {
        return path_ / name;
    }

private:
    std::filesystem::path path_;
};

}  // namespace lotto::test
