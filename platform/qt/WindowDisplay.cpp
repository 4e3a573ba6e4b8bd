// SPDX-License-Identifier: MIT
#include "WindowDisplay.h"

#include "X11WindowType.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace lotto {
namespace {

// Ends the display loop when the window is hidden by its close box, by
// close() or by hide(). A spontaneous hide (the platform unmapping the
// window) leaves it open.
class HideWatcher final : public QObject {
public:
    explicit HideWatcher(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

}  // namespace

void ShowModal(QWidget& window, QWidget& owner)
{
    // An owned window stays above its owner and has no task bar button. Qt
    // names the owner to the window system (on X11, WM_TRANSIENT_FOR) only
    // for a window of the dialog type; the frame keeps the window's own
    // buttons, and its place is still the window system's choice.
    if (window.parentWidget() != &owner || window.windowType() != Qt::Dialog)
        window.setParent(&owner, (window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    window.setWindowModality(Qt::ApplicationModal);
    // Announced as a dialog, a modal window with an owner is fastened to its
    // owner's caption by some window managers (GNOME's), without a caption or
    // a close button of its own. It stays a normal window.
    window.winId();
    MarkNormalX11Window(window);

    QEventLoop loop;
    HideWatcher watcher(loop);
    const QPointer<QWidget> shown(&window);
    window.installEventFilter(&watcher);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.show();
    if (window.isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (shown)
        shown->removeEventFilter(&watcher);
}

}  // namespace lotto
