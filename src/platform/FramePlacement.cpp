// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The frame of a window becomes known when the window manager has framed it:
// after it is shown, on its first expose or the configure that follows.
#include "platform/FramePlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include <utility>

namespace tasselio {
namespace {

// What the window system reports now; zero while the window is not framed
// (a hidden window may still report its last frame). While the window
// manager is still framing it, the window system can report a frame with
// negative sides for a moment: unknown as well.
QMargins reportedFrame(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (!handle) return {};
    const QMargins frame = handle->frameMargins();
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0) return {};
    return frame;
}

// Remembers a window's frame and applies its placement again once the
// window system reports a frame that the placement did not know. Only while
// it waits for that frame does it watch the native window, whose events
// include every mouse move.
class FrameWatch : public QObject {
  public:
    explicit FrameWatch(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    static FrameWatch* of(const QWidget* window) {
        for (QObject* child : window->children())
            if (auto* watch = dynamic_cast<FrameWatch*>(child)) return watch;
        return nullptr;
    }

    void place(const QMargins& frame, std::function<void(const QMargins&)> place) {
        used_ = frame;
        place_ = std::move(place);
        waiting_ = true;
        watchHandle();
        place_(frame);
        check();
    }

    QMargins known;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            if (waiting_) watchHandle();
            [[fallthrough]];
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize: check(); break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void watchHandle() {
        QWindow* handle = window_->windowHandle();
        if (!handle || handle == watchedHandle_) return;
        unwatchHandle();
        handle->installEventFilter(this);
        watchedHandle_ = handle;
    }

    void unwatchHandle() {
        if (watchedHandle_) watchedHandle_->removeEventFilter(this);
        watchedHandle_ = nullptr;
    }

    void check() {
        const QMargins frame = reportedFrame(window_);
        if (frame.isNull()) return;
        known = frame;
        if (!waiting_) return;
        waiting_ = false;
        unwatchHandle();
        if (frame == used_) return;
        used_ = frame;
        place_(frame);
    }

    QWidget* window_;
    QPointer<QWindow> watchedHandle_; // a window can lose its native window and get another
    std::function<void(const QMargins&)> place_;
    QMargins used_;
    bool waiting_ = false;
};

class FirstShow : public QObject {
  public:
    FirstShow(QWidget* window, std::function<void()> place)
        : QObject(window), place_(std::move(place)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && place_) {
            watched->removeEventFilter(this);
            std::exchange(place_, nullptr)();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> place_;
};

FrameWatch* watchOf(QWidget* window) {
    if (FrameWatch* watch = FrameWatch::of(window)) return watch;
    return new FrameWatch(window);
}

} // namespace

QRect keptInside(const QRect& frame, const QRect& workArea) {
    const int left =
        std::max(std::min(frame.left(), workArea.left() + workArea.width() - frame.width()),
                 workArea.left());
    const int top = std::max(
        std::min(frame.top(), workArea.top() + workArea.height() - frame.height()), workArea.top());
    return {left, top, frame.width(), frame.height()};
}

QRect centredOn(const QSize& frame, const QRect& target, const QRect& workArea) {
    const QPoint corner(target.left() + (target.width() - frame.width()) / 2,
                        target.top() + (target.height() - frame.height()) / 2);
    return keptInside(QRect(corner, frame), workArea);
}

void whenFirstShown(QWidget* window, std::function<void()> place) {
    new FirstShow(window, std::move(place));
}

QMargins knownFrameMargins(const QWidget* window, const QMargins& guess) {
    const QMargins frame = reportedFrame(window);
    if (!frame.isNull()) return frame;
    const FrameWatch* watch = FrameWatch::of(window);
    if (watch && !watch->known.isNull()) return watch->known;
    return guess;
}

QRect knownFrameGeometry(const QWidget* window, const QMargins& guess) {
    return window->geometry().marginsAdded(knownFrameMargins(window, guess));
}

void placeByFrame(QWidget* window, const QMargins& guess,
                  std::function<void(const QMargins&)> place) {
    FrameWatch* watch = watchOf(window);
    watch->place(knownFrameMargins(window, guess), std::move(place));
}

void placeFrameAt(QWidget* window, const QRect& outer, const QMargins& guess) {
    placeByFrame(window, guess, [window, outer](const QMargins& frame) {
        window->setGeometry(outer.marginsRemoved(frame));
    });
}

void centreByFrame(QWidget* window, const QRect& target, const QMargins& guess) {
    placeByFrame(window, guess, [window, target](const QMargins& frame) {
        const QRect at = centredOn(window->size().grownBy(frame), target, workAreaOf(window));
        window->setGeometry(at.marginsRemoved(frame));
    });
}

QRect workAreaOf(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

} // namespace tasselio
