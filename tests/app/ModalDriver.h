// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Drives a modal dialog or a dropped-down menu from inside its own event
// loop: the action runs once the window is up; a dialog the action leaves
// open is rejected and a menu closed, so that a test never blocks.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTimer>

#include <functional>

namespace tasselio {

// Runs action on the window current() finds, as soon as there is one.
template <class Window>
void whenUp(std::function<Window*()> current, std::function<void(Window&)> action) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, current, action, tries = 0]() mutable {
        Window* window = current();
        if (!window && ++tries < 1000) return;
        timer->stop();
        timer->deleteLater();
        if (window) action(*window);
    });
    timer->start(0);
}

template <class Dialog> void whenModal(std::function<void(Dialog&)> action) {
    whenUp<Dialog>([] { return qobject_cast<Dialog*>(QApplication::activeModalWidget()); },
                   [action](Dialog& dialog) {
                       action(dialog);
                       if (dialog.isVisible()) dialog.reject();
                   });
}

inline void whenMenuDrops(std::function<void(QMenu&)> action) {
    whenUp<QMenu>([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                  [action](QMenu& menu) {
                      action(menu);
                      menu.close();
                  });
}

} // namespace tasselio
