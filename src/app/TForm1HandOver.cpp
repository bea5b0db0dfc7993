// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// What the running program does with a later start: it comes to the front
// and opens the file that start was given, asking first to save.
#include "app/TForm1.h"

#include "app/CommandLine.h"
#include "app/PuzzleFileCommands.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QTimer>

namespace tasselio {

bool TForm1::takeHandedFile(const QString& path) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
        return false;
    }
    show();
    raise();
    activateWindow();
    if (path.isEmpty()) return true;
    // The open runs from the event loop, once the other start has its answer.
    QTimer::singleShot(0, this, [this, path] {
        if (const std::optional<QString> problem = fileArgumentProblem(path)) {
            app.dialogs->message("Tasselio", *problem, MessageIcon::Warning, MessageButtons::Ok);
            return;
        }
        hideQuickStart();
        if (savePrompt(true)) readPuzzleFileFromDialog(app, path);
    });
    return true;
}

} // namespace tasselio
