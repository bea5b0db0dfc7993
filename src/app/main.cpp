// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Entry point: the real platform services, start-up, the message loop.
#include "app/CommandLine.h"
#include "app/Startup.h"
#include "app/TForm1.h"
#include "app/UncaughtError.h"
#include "platform/DisplayPlatform.h"
#include "platform/HelpWindow.h"
#include "platform/Language.h"
#include "platform/PrinterPrintTarget.h"
#include "platform/QtDialogs.h"
#include "platform/QtSoundPlayer.h"
#include "platform/RunningCopy.h"
#include "platform/SettingsInstallationKey.h"
#include "platform/SystemTickSource.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>

namespace {

// Start-up runs in a fixed order: language, command line, display check, application object,
// hand-over to a running copy, then services and windows. Several steps can end the process early:
// status 0 after printed output or a file taken over, 2 for bad usage, 1 for no display, a busy
// copy or windows that could not be created. The services are declared before Program, so they are
// destroyed after it.
constexpr const char* context = "tasselio::main";
constexpr const char* needsDisplay = QT_TRANSLATE_NOOP(
    "tasselio::main", "serve uno schermo grafico (X11 o Wayland): nessun display raggiungibile. "
                      "Avviare il programma dal desktop o impostare DISPLAY.");
constexpr const char* runningCopyBusy = QT_TRANSLATE_NOOP(
    "tasselio::main", "Tasselio è già aperto, con una finestra di dialogo in attesa di risposta: "
                      "il file non è stato aperto. Rispondere alla finestra e riprovare.");

// A start while the program runs hands its file over and ends; true then,
// with the exit status in `status`.
bool handedOver(tasselio::RunningCopy& runningCopy, const tasselio::CommandLine& commandLine,
                int& status) {
    // Asking for a new instance skips the exchange with a running copy altogether.
    if (commandLine.newInstance) return false;
    // Made absolute because the running copy may have another working directory. Only the first
    // file is handed over; an empty string stands for none.
    const QString file = commandLine.files.isEmpty()
                             ? QString()
                             : QFileInfo(commandLine.files.first()).absoluteFilePath();
    switch (runningCopy.handOverOrListen(tasselio::RunningCopy::socketPath(), file)) {
    case tasselio::RunningCopy::Answer::Taken: status = 0; return true;
    case tasselio::RunningCopy::Answer::Busy:
        tasselio::printError(tasselio::earlyText(context, runningCopyBusy));
        status = 1;
        return true;
    case tasselio::RunningCopy::Answer::NoCopy: break;
    }
    return false;
}

// Stands in for QCoreApplication::arguments(), which needs an application object, and none exists
// yet.
QStringList argumentList(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    // Before anything is said: the command line speaks the language too.
    tasselio::ProgramLanguage language(tasselio::languageOf(tasselio::savedLanguageChoice()));
    // Taken before QApplication is built, since its constructor removes the options it knows from
    // argc and argv.
    const QStringList arguments = argumentList(argc, argv);
    const tasselio::CommandLine commandLine = tasselio::parseCommandLine(arguments);
    switch (commandLine.outcome) {
    case tasselio::CommandLine::Outcome::Printed:
        std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
        return 0;
    case tasselio::CommandLine::Outcome::BadUsage:
        std::fputs(commandLine.output.toLocal8Bit().constData(), stderr);
        return 2;
    case tasselio::CommandLine::Outcome::Run: break;
    }
    // A problem is only printed here: the list stays as it is and the start goes on.
    for (const QString& file : commandLine.files)
        if (const std::optional<QString> problem = tasselio::fileArgumentProblem(file))
            tasselio::printError(*problem);

    // Has to precede the application object, whose constructor loads the platform plugin.
    tasselio::preferX11Platform();
    const QString noDisplay = tasselio::earlyText(context, needsDisplay);
    if (!tasselio::displayNamed(arguments)) {
        tasselio::printError(noDisplay);
        return 1;
    }
    // A named array keeps the bytes alive while the application is constructed; those of a
    // temporary would be gone after the next statement.
    const QByteArray noDisplayText = noDisplay.toLocal8Bit();
    // This call and endExitWhenNoDisplay enclose the constructor, where Qt would abort the process
    // if it could not open a display.
    tasselio::exitWhenNoDisplay(noDisplayText.constData());
    tasselio::TasselioApplication application(argc, argv);
    tasselio::endExitWhenNoDisplay();
    // The windows, Qt's own dialogs and what is said to a running copy speak
    // the language chosen.
    language.install();
    tasselio::RunningCopy runningCopy;
    // Done before any window is created, so a start that hands its file over ends without showing
    // one.
    if (int status = 0; handedOver(runningCopy, commandLine, status)) return status;
    QApplication::setApplicationName("Tasselio");
    // The desktop matches the windows to the menu entry and its icon by this id.
    QApplication::setDesktopFileName(TASSELIO_APP_ID);
    QIcon icon;
    for (const QString& file : QDir(":/desktop").entryList())
        icon.addFile(":/desktop/" + file);
    QApplication::setWindowIcon(icon);

    tasselio::QtDialogs dialogs;
    // Declared after dialogs and so destroyed before them: the application drops its pointer while
    // they still exist.
    const tasselio::TasselioApplication::ReportingWith errorBox(application, dialogs);
    tasselio::SettingsInstallationKey installationKey(
        tasselio::installationKeyPlaces(QApplication::applicationDirPath()));
    tasselio::QtSoundPlayer soundPlayer;
    tasselio::SystemTickSource ticks;
    tasselio::HelpWindow help;
    tasselio::PrinterPrintTarget printer(dialogs.printer());
    tasselio::Program program({dialogs, installationKey, soundPlayer, ticks, help, printer},
                              commandLine.files);
    if (!program.createWindows()) return 1;
    // The closure copies the form1 pointer at this moment, so createWindows must have run first.
    runningCopy.onRequest = [form1 = program.app.form1](const QString& file) {
        return form1->takeHandedFile(file);
    };
    dialogs.setParent(program.app.form1);
    // Otherwise an open help window would keep the program running after the other windows are
    // closed.
    help.setAttribute(Qt::WA_QuitOnClose, false);
    program.showMainWindow();
    return application.exec();
}
