// SPDX-License-Identifier: MIT
#include "WindowsNames.h"

#include <algorithm>
#include <array>

namespace lotto {
namespace {

wchar_t Upper(wchar_t c)
{
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

bool SameLetters(std::wstring_view a, std::wstring_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](wchar_t x, wchar_t y) { return Upper(x) == Upper(y); });
}

// Device names count with any extension and with spaces before it.
bool IsDeviceName(std::wstring_view name)
{
    name = name.substr(0, name.find(L'.'));
    while (!name.empty() && name.back() == L' ')
        name.remove_suffix(1);
    static constexpr std::array<std::wstring_view, 6> kDevices = {L"CON", L"PRN",    L"AUX",
                                                                  L"NUL", L"CONIN$", L"CONOUT$"};
    if (std::any_of(kDevices.begin(), kDevices.end(),
                    [&](std::wstring_view device) { return SameLetters(name, device); }))
        return true;
    // COM1 to COM9 and LPT1 to LPT9, and the superscript digits 1 to 3.
    if (name.size() != 4 ||
        !(SameLetters(name.substr(0, 3), L"COM") || SameLetters(name.substr(0, 3), L"LPT")))
        return false;
    const wchar_t digit = name[3];
    return (digit >= L'1' && digit <= L'9') || digit == L'\u00b9' || digit == L'\u00b2' ||
           digit == L'\u00b3';
}

}  // namespace

bool IsSpecialWindowsName(std::wstring_view fileName)
{
    if (fileName.empty())
        return false;
    if (fileName.back() == L'.' || fileName.back() == L' ')
        return fileName != L"." && fileName != L"..";
    constexpr std::wstring_view kRefused = L"<>:\"|?*";
    for (const wchar_t c : fileName)
        if (c < 32 || kRefused.find(c) != std::wstring_view::npos)
            return true;
    return IsDeviceName(fileName);
}

}  // namespace lotto
