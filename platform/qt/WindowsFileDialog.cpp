// SPDX-License-Identifier: MIT
#include "WindowsFileDialog.h"

#include <QGuiApplication>
#include <QWidget>

#include <windows.h>

#include <commdlg.h>

#include <string>
#include <vector>

namespace lotto {
namespace {

// The filter as comdlg32 takes it: each description and pattern ends with a
// null character, and an empty one ends the list.
std::wstring NullSeparated(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    std::wstring list;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        list += parts[i].toStdWString() + L'\0';
        list += parts[i + 1].toStdWString() + L'\0';
    }
    return list.empty() ? list : list + L'\0';
}

}  // namespace

bool WindowsFileDialogsAvailable()
{
    return QGuiApplication::platformName() == QLatin1String("windows");
}

QString AskWindowsForName(QWidget* owner, const WindowsFileDialogRequest& request)
{
    // Room for a path as long as Windows allows with long paths on.
    std::vector<wchar_t> name(32768, L'\0');
    const std::wstring given = request.fileName.toStdWString();
    given.copy(name.data(), name.size() - 1);
    const std::wstring filter = NullSeparated(request.filter);
    const std::wstring folder = request.initDir.toStdWString();

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    dialog.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    dialog.nFilterIndex = static_cast<DWORD>(request.filterIndex);
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR;
    if (!request.save)
        dialog.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    const BOOL confirmed = request.save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    if (!confirmed)
        return {};
    return QString::fromWCharArray(name.data());
}

}  // namespace lotto
