// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace lotto::test {

// Runs `open`, which is to show a modal window and return once it has closed.
// From inside the window's display loop `look` gets the window, which is then
// closed as its close button would close it. Returns whether a modal window
// was open while `open` ran: false when `open` showed none or did not wait.
inline bool WhileModal(const std::function<void()>& open, const std::function<void(QWidget&)>& look)
{
    bool seen = false;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        seen = true;
        look(*modal);
        modal->close();
    });
    open();
    return seen;
}

// Runs `act` on the first modal window of type T once it is shown, looking
// every 10 ms for up to 5 s; `context` ends the waiting when it goes.
template <typename T>
void WhenModalShown(QObject* context, std::function<void(T&)> act, int triesLeft = 500)
{
    QTimer::singleShot(10, context, [context, act = std::move(act), triesLeft]() mutable {
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget()))
            act(*modal);
        else if (triesLeft > 0)
            WhenModalShown<T>(context, std::move(act), triesLeft - 1);
    });
}

}  // namespace lotto::test
