// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The main window's creation (installation key, size unit, templates,
// splash) and its first activation: it reads the configuration, places the
// tables and opens the puzzle named on the command line or the quick start.
#include "app/TForm1.h"

#include "app/CommandLine.h"
#include "app/PuzzleFileCommands.h"
#include "app/Recovery.h"
#include "app/Startup.h"
#include "io/Configuration.h"
#include "platform/Dialogs.h"
#include "platform/InstallationKey.h"
#include "render/EdgeTemplates.h"
#include "ui/TForm13.h"
#include "ui/TForm7.h"
#include "ui/TForm8.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <QCoreApplication>
#include <optional>
#include <string>

namespace tasselio {
namespace {

constexpr const char* setupMissing = QT_TRANSLATE_NOOP(
    "tasselio::TForm1", "Il setup non è stato eseguito correttamente!\nRipetere l'installazione!");
constexpr const char* loadingPuzzle =
    QT_TRANSLATE_NOOP("tasselio::TForm1", "Tasselio sta caricando il puzzle selezionato!");

// Started from a shell, the user sees why the program ends there too.
void refuse(Dialogs& dialogs, const QString& text) {
    printError(text);
    dialogs.message("Tasselio", text, MessageIcon::Stop, MessageButtons::Ok);
}

} // namespace

bool TForm1::FormCreate() {
    recovery = new Recovery(app, this);
    const InstallationKey& key = *app.installationKey;
    if (!key.exists() || !key.value("Gruppo")) {
        refuse(*app.dialogs, QCoreApplication::translate("tasselio::TForm1", setupMissing));
        return false;
    }
    model.installFolder = key.value("Cartella").value_or(QString()).toStdString();

    model.setPieceSizeUnit(startSizeUnit);
    model.pictureLoaded = 0;
    TemplateFailure failure;
    if (!loadEdgeTemplates(model, &failure)) {
        const QString why =
            QCoreApplication::translate("tasselio::BmpReader", failure.reason.c_str());
        refuse(*app.dialogs, tr("Non è possibile leggere i modelli dei pezzi (%1: %2).\n"
                                "Ripetere l'installazione!")
                                 .arg(QString::fromStdString(failure.picture), why));
        return false;
    }

    if (program.showSplash) {
        TForm7 splash(app, QString::fromStdString(model.installFolder));
        splash.exec();
    }
    return true;
}

// Only the first activation starts the program up, before the user can act:
// a later one must not put back the tables the user arranged, switch the
// sounds on again or bring the quick start over a puzzle.
void TForm1::FormActivate() {
    if (program.activationCounter != 0) return;
    program.activationCounter = 1;
    readConfiguration(model);
    model.soundsOn = 1;
    Suoni1->setChecked(true);
    placeTablesBelow();
    // A puzzle restored after a crash is the player's; no other comes over it.
    if (recovery->offerOnce()) {
        program.commandLineHandled = 1;
        return;
    }
    const QString parameter = program.parameters.value(0);
    if (!parameter.isEmpty()) program.commandLineHandled = 1;
    const std::optional<QString> problem =
        parameter.isEmpty() ? std::nullopt : fileArgumentProblem(parameter);
    if (!parameter.isEmpty() && !problem) {
        startCommandLineLoad();
        return;
    }
    if (problem)
        app.dialogs->message("Tasselio", *problem, MessageIcon::Warning, MessageButtons::Ok);
    if (model.quickStartAtStart != 0) showQuickStart();
}

// Shown after the tables, it need not get the keyboard from the window
// manager; its keys must work at once.
void TForm1::showQuickStart() {
    app.form13->show();
    app.form13->activateWindow();
}

void TForm1::startCommandLineLoad() {
    Timer2->start();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    app.form8->setPanelText(0, QCoreApplication::translate("tasselio::TForm1", loadingPuzzle));
    app.form8->repaintNow();
}

// The timer stops first: a message of the load must not let it fire again.
// The load takes the hourglass and the status text away.
void TForm1::Timer2Timer() {
    Timer2->stop();
    readPuzzleFileFromCommandLine(app);
}

} // namespace tasselio
