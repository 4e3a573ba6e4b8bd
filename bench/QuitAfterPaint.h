// SPDX-License-Identifier: MIT
#pragma once

// Ends the program after its window's first paint, so that an instruction
// count (callgrind) holds the painting the X probe waits for. The flush to
// the screen follows the paint events of the same pass.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

class QuitAfterPaint final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};
