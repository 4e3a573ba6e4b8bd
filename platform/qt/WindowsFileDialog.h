// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace lotto {

// Windows' own Open and Save As dialogs, through comdlg32 as a Windows program
// calls them: the user's places in the side bar, Explorer's columns, and the
// dialog's own checks of a name Windows cannot take. It adds no extension to
// a typed name and asks nothing before an existing file is replaced; the
// process's current folder stays where it was.
struct WindowsFileDialogRequest {
    bool save;
    const QString& fileName;
    // "description|pattern" pairs, as CommonDialog takes them.
    const QString& filter;
    const QString& initDir;
    int filterIndex;
};

// True where the Qt platform draws real Windows windows, so Windows' dialogs
// can be shown (the offscreen platform has none to own them).
bool WindowsFileDialogsAvailable();

// The path the user confirmed, or the empty text after a cancel.
QString AskWindowsForName(QWidget* owner, const WindowsFileDialogRequest& request);

}  // namespace lotto
