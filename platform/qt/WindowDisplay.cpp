#include "WindowDisplay.h"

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
    // An owned window stays above its owner and has no task bar button.
    if (window.parentWidget() != &owner)
        window.setParent(&owner, window.windowFlags() | Qt::Window);
    window.setWindowModality(Qt::ApplicationModal);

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
