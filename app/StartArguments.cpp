// SPDX-License-Identifier: MIT
#include "StartArguments.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#endif

namespace lotto {

#ifdef _WIN32
namespace {

std::string Narrowed(const std::wstring& text, UINT codePage)
{
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int size =
        ::WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(std::max(size, 0)), '\0');
    ::WideCharToMultiByte(codePage, 0, text.data(), length, narrow.data(), size, nullptr, nullptr);
    return narrow;
}

}  // namespace
#endif

StartArguments::StartArguments(int argc, char* argv[])
{
    qtTexts_.push_back(argc > 0 && argv[0] ? argv[0] : "");
#ifdef _WIN32
    // MinGW's argv holds the system's code page and wildcards expanded;
    // the wide command line holds what was typed.
    int count = 0;
    if (wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i) {
            texts_.push_back(Narrowed(wide[i], CP_UTF8));
            paths_.emplace_back(std::wstring(wide[i]));
        }
        ::LocalFree(wide);
    }
#else
    for (int i = 1; i < argc; ++i) {
        texts_.emplace_back(argv[i]);
        paths_.emplace_back(texts_.back());
    }
#endif
    GiveQt({});
}

std::filesystem::path StartArguments::PathAt(std::size_t index) const
{
    return paths_.at(index);
}

void StartArguments::GiveQt(const std::vector<std::size_t>& indices)
{
    qtTexts_.resize(1);
    for (const std::size_t index : indices) {
#ifdef _WIN32
        // Qt reads its options in the system's code page.
        qtTexts_.push_back(Narrowed(paths_.at(index).native(), CP_ACP));
#else
        qtTexts_.push_back(texts_.at(index));
#endif
    }
    qtArgv_.clear();
    for (std::string& text : qtTexts_)
        qtArgv_.push_back(text.data());
    qtArgv_.push_back(nullptr);
    qtArgc_ = static_cast<int>(qtTexts_.size());
}

}  // namespace lotto
