// SPDX-License-Identifier: MIT
#pragma once

// Ends the program right after the pass that paints its window first, so
// that an instruction count (callgrind) holds the start-up the X probe waits
// for, and neither what the program does once its pixels are out nor its
// teardown. The flush to the screen follows the paint events of the same
// pass; what the paint events post runs after this end.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

class QuitAfterPaint final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, qApp, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }
};
