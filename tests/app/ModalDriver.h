// Drives a modal dialog from inside its own event loop: the action runs once
// the dialog is up and is expected to close it; one it leaves open is
// rejected, so that a test never blocks.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace tasselio {

template <class Dialog> void whenModal(std::function<void(Dialog&)> action) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, tries = 0]() mutable {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog && ++tries < 1000) return;
        timer->stop();
        timer->deleteLater();
        if (!dialog) return;
        action(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    timer->start(0);
}

} // namespace tasselio
