// SPDX-License-Identifier: MIT
#include "ParentConsole.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#endif

namespace lotto {

#ifdef _WIN32
namespace {

bool SentSomewhere(DWORD stream)
{
    return ::GetFileType(::GetStdHandle(stream)) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void WriteToParentConsole()
{
    const bool outSent = SentSomewhere(STD_OUTPUT_HANDLE);
    const bool errSent = SentSomewhere(STD_ERROR_HANDLE);
    if ((outSent && errSent) || !::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // The texts are UTF-8, in French and Spanish with letters beyond ASCII.
    ::SetConsoleOutputCP(CP_UTF8);
    if (!outSent)
        static_cast<void>(std::freopen("CONOUT$", "w", stdout));
    if (!errSent)
        static_cast<void>(std::freopen("CONOUT$", "w", stderr));
}
#else
void WriteToParentConsole() {}
#endif

}  // namespace lotto
