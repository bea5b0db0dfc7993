/*
 * An event filter, owned by the window it watches, turns Qt's block and unblock events into
 * changes of the native window's on-top flag, while the widget's own flags stay untouched as the
 * record of what to restore.
 */
#include "platform/StaysOnTop.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tasselio {
namespace {

class OnTopUnlessBlocked : public QObject {
  public:
    explicit OnTopUnlessBlocked(QWidget* window) : QObject(window) {
        window->installEventFilter(this);
    }

  protected:
    // The platform window's flag changes in place: changing the widget's
    // flags would hide the window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool blocked = event->type() == QEvent::WindowBlocked;
        if (blocked || event->type() == QEvent::WindowUnblocked) {
            auto* window = static_cast<QWidget*>(watched);
            // The handle is null until the native window exists. On unblocking, the flag returns
            // only if the widget itself carries it.
            if (QWindow* handle = window->windowHandle())
                handle->setFlag(Qt::WindowStaysOnTopHint,
                                !blocked &&
                                    window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void staysOnTopUnlessBlocked(QWidget* window) {
    new OnTopUnlessBlocked(window);
}

} // namespace tasselio
