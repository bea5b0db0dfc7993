// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "platform/StaysOnTop.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace tasselio {
namespace {

class AboveWhileActive : public QObject {
  public:
    explicit AboveWhileActive(QWidget* window)
        : QObject(window), window_(window),
          active_(QGuiApplication::applicationState() == Qt::ApplicationActive) {
        window->installEventFilter(this);
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    active_ = state == Qt::ApplicationActive;
                    apply();
                });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
            blocked_ = event->type() == QEvent::WindowBlocked;
            [[fallthrough]];
        case QEvent::Show: apply(); break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    // While a modal window of ours blocks this one, both lie in the top
    // layer, the modal window above (it is mapped later): this window stays
    // over the tables, and the modal window is never hidden under a window
    // that takes no clicks. While another program is in use, neither is there.
    void apply() {
        QWindow* handle = window_->windowHandle();
        if (!handle) return;
        const bool above = window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && active_;
        setOnTop(handle, above);
        if (above && blocked_ && QGuiApplication::modalWindow())
            lifted_ = QGuiApplication::modalWindow();
        if (lifted_) setOnTop(lifted_, above);
    }

    // The native window's flag changes in place: changing the widget's
    // flags would hide the window.
    static void setOnTop(QWindow* window, bool onTop) {
        if (window->flags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
            window->setFlag(Qt::WindowStaysOnTopHint, onTop);
    }

    QWidget* window_;
    QPointer<QWindow> lifted_; // the modal window brought up with this one
    bool active_;
    bool blocked_ = false;
};

} // namespace

void keepAboveWhileActive(QWidget* window) {
    new AboveWhileActive(window);
}

} // namespace tasselio
