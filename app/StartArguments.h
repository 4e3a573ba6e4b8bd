// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace lotto {

// The program's arguments as the system gave them: on Windows the wide
// command line, elsewhere argv's bytes. Qt decodes them into text, which
// loses a Linux name that is not UTF-8 and, on Windows, every character
// outside the system's code page; so the program reads its command line,
// and opens its file, from these instead.
class StartArguments {
public:
    StartArguments(int argc, char* argv[]);

    // The arguments after the program's name, as UTF-8 on Windows (any
    // half of a surrogate pair shown as U+FFFD) and as bytes elsewhere.
    const std::vector<std::string>& Texts() const { return texts_; }

    // The argument at `index` of Texts() as a path, exactly as given.
    std::filesystem::path PathAt(std::size_t index) const;

    // An argc and argv for QApplication: the program's name and the
    // arguments at `indices`. Both stay valid as long as this object.
    int& QtArgc() { return qtArgc_; }
    char** QtArgv() { return qtArgv_.data(); }
    void GiveQt(const std::vector<std::size_t>& indices);

private:
    std::vector<std::string> texts_;
    std::vector<std::filesystem::path> paths_;
    std::vector<std::string> qtTexts_;
    std::vector<char*> qtArgv_;
    int qtArgc_ = 0;
};

}  // namespace lotto
