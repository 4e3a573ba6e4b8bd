// SPDX-License-Identifier: MIT
#include "WindowsFileDialogAnswer.h"

#include <windows.h>

#include <dlgs.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace lotto::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Wine shows its dialog, and closes it on a button, within a fifth of a
// second. The waits leave far more room than that, and are short enough that
// a run in which no dialog ever comes still ends within CTest's time limit.
constexpr auto kDialogComes = 10s;
constexpr auto kWindowCloses = 5s;
constexpr auto kPoll = 20ms;

QString ClassOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return QString::fromWCharArray(name);
}

QString TextOf(HWND window)
{
    std::vector<wchar_t> text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    return QString::fromWCharArray(text.data());
}

// This process's visible top-level windows, `except` aside.
std::vector<HWND> OwnVisibleWindows(HWND except)
{
    struct Search {
        HWND except;
        std::vector<HWND> found;
    } search{except, {}};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(param);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process == GetCurrentProcessId() && window != s.except && IsWindowVisible(window))
                s.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The dialog box (class "#32770") that `owner` owns, or none.
HWND OwnedDialog(HWND owner)
{
    for (HWND window : OwnVisibleWindows(owner)) {
        if (GetWindow(window, GW_OWNER) == owner && ClassOf(window) == QLatin1String("#32770"))
            return window;
    }
    return nullptr;
}

// The first of the window's descendants with the control id, or of the
// class. The Explorer-style dialog's controls sit directly in it; some have
// controls of their own.
HWND Descendant(HWND parent, int id, const wchar_t* className)
{
    struct Search {
        int id;
        QString className;
        HWND found;
    } search{id, className ? QString::fromWCharArray(className) : QString(), nullptr};
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM param) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(param);
            const bool match = s.className.isEmpty()
                                   ? GetDlgCtrlID(window) == s.id
                                   : ClassOf(window).compare(s.className, Qt::CaseInsensitive) == 0;
            if (match)
                s.found = window;
            return match ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The edit the user types the name into: the one inside the file name combo
// box (Wine's is a ComboBoxEx32 around a ComboBox around it), or the plain
// file name edit of dialogs without the combo box.
HWND NameField(HWND dialog)
{
    if (HWND combo = Descendant(dialog, cmb13, nullptr)) {
        if (HWND edit = Descendant(combo, 0, L"Edit"))
            return edit;
    }
    HWND edit = Descendant(dialog, edt1, nullptr);
    return edit && ClassOf(edit).compare(QLatin1String("Edit"), Qt::CaseInsensitive) == 0 ? edit
                                                                                          : nullptr;
}

bool SetText(HWND window, const std::wstring& text)
{
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                               SMTO_ABORTIFHUNG, 5000, &result) != 0 &&
           result == TRUE;
}

// Posted, not sent: a button that opens a message box would otherwise keep
// this thread waiting until that box is closed.
void Press(HWND dialog, int id)
{
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

bool WaitUntil(const std::function<bool()>& done, Clock::duration wait)
{
    const auto end = Clock::now() + wait;
    while (!done()) {
        if (Clock::now() >= end)
            return false;
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

// Class, title and the static texts, as a message box shows its message.
QString Describe(HWND window)
{
    QStringList parts{ClassOf(window), QLatin1Char('"') + TextOf(window) + QLatin1Char('"')};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM param) -> BOOL {
            if (ClassOf(child).compare(QLatin1String("Static"), Qt::CaseInsensitive) == 0 &&
                IsWindowVisible(child) && GetWindowTextLengthW(child) > 0)
                reinterpret_cast<QStringList*>(param)->append(TextOf(child));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&parts));
    return parts.join(QLatin1Char(' '));
}

}  // namespace

WindowsFileDialogAnswer::WindowsFileDialogAnswer(WId owner, QString typed, Button button)
    : owner_(owner), typed_(std::move(typed)), button_(button), thread_([this] { Answer(); })
{
}

WindowsFileDialogAnswer::~WindowsFileDialogAnswer()
{
    if (thread_.joinable())
        Finish();
}

WindowsFileDialogAnswer::Report WindowsFileDialogAnswer::Finish()
{
    callReturned_ = true;
    thread_.join();
    return report_;
}

void WindowsFileDialogAnswer::Answer()
{
    const auto owner = reinterpret_cast<HWND>(owner_);
    HWND dialog = nullptr;
    WaitUntil([&] { return callReturned_ || (dialog = OwnedDialog(owner)) != nullptr; },
              kDialogComes);
    const auto closeWhatIsOpen = [&] {
        // Messages first: the dialog waits for them.
        for (int round = 0; round < 3; ++round) {
            const std::vector<HWND> open = OwnVisibleWindows(owner);
            if (open.empty())
                return;
            for (HWND window : open) {
                report_.leftOpen << Describe(window);
                if (window != dialog && ClassOf(window) == QLatin1String("#32770"))
                    Press(window, IDCANCEL);
                else if (window != dialog)
                    PostMessageW(window, WM_CLOSE, 0, 0);
            }
            if (dialog && IsWindow(dialog))
                Press(dialog, IDCANCEL);
            WaitUntil([&] { return OwnVisibleWindows(owner).empty(); }, kWindowCloses);
        }
    };
    if (!dialog) {
        // Whatever came instead, such as another kind of dialog, is closed.
        if (!callReturned_)
            closeWhatIsOpen();
        return;
    }
    report_.dialogShown = true;

    // The dialog is visible before it has made and filled in all its
    // controls (seen on a busy machine): the name goes in once the field is
    // there, and must still be there a moment later, when the dialog's own
    // start-up could have put its first name back.
    const std::wstring typed = typed_.toStdWString();
    report_.nameTyped = WaitUntil(
        [&] {
            HWND field = NameField(dialog);
            if (!field || !SetText(field, typed))
                return false;
            std::this_thread::sleep_for(5 * kPoll);
            return TextOf(field).toStdWString() == typed;
        },
        kDialogComes);
    Press(dialog, button_ == Button::Ok ? IDOK : IDCANCEL);
    report_.closedByButton =
        WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, kWindowCloses);
    if (!report_.closedByButton)
        closeWhatIsOpen();
}

}  // namespace lotto::test
