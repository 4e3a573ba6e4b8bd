// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <thread>

namespace lotto::test {

// Answers the next Windows Open or Save As dialog that `owner` owns, as a
// user would: from a thread of its own it waits for the dialog, types a name
// into the dialog's file name field and presses OK or Cancel. Every wait is
// bounded: a dialog still open after its button, and whatever it shows then,
// is cancelled and closed, so the call that showed it returns and the test
// fails instead of hanging. Made just before the call that shows the
// dialog; Finish once that call has returned.
class WindowsFileDialogAnswer {
public:
    enum class Button { Ok, Cancel };

    struct Report {
        bool dialogShown = false;
        bool nameTyped = false;
        // The dialog closed on the button pressed, nothing else shown first.
        bool closedByButton = false;
        // What the waits' ends found open and closed: class, title, texts.
        QStringList leftOpen;
    };

    WindowsFileDialogAnswer(WId owner, QString typed, Button button);
    ~WindowsFileDialogAnswer();
    WindowsFileDialogAnswer(const WindowsFileDialogAnswer&) = delete;
    WindowsFileDialogAnswer& operator=(const WindowsFileDialogAnswer&) = delete;

    // Ends the answering thread: at once when no dialog has come by now.
    Report Finish();

private:
    void Answer();

    WId owner_;
    QString typed_;
    Button button_;
    std::atomic<bool> callReturned_{false};
    Report report_;
    std::thread thread_;
};

}  // namespace lotto::test
