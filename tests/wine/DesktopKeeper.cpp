// SPDX-License-Identifier: MIT
// Keeps the Wine prefix's desktop until the server ends: a window of its own
// (message-only, never shown) makes it a user of the desktop, so Wine's
// desktop program, started for it with its output elsewhere, is not started
// again later by a test program, whose output pipes it would hold open.
#include <windows.h>

int main()
{
    if (!CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr))
        return 1;
    Sleep(INFINITE);
}
