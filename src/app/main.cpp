// Entry point: the real platform services, start-up, the message loop.
#include "app/Startup.h"
#include "app/TForm1.h"
#include "app/UncaughtError.h"
#include "platform/DisplayPlatform.h"
#include "platform/HelpWindow.h"
#include "platform/PrinterPrintTarget.h"
#include "platform/QtDialogs.h"
#include "platform/QtSoundPlayer.h"
#include "platform/SettingsInstallationKey.h"
#include "platform/SystemTickSource.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv) {
    tasselio::preferX11Platform();
    tasselio::TasselioApplication application(argc, argv);
    QApplication::setApplicationName("Tasselio");
    // The desktop matches the windows to the menu entry and its icon by this id.
    QApplication::setDesktopFileName(TASSELIO_APP_ID);
    QIcon icon;
    for (const QString& file : QDir(":/desktop").entryList())
        icon.addFile(":/desktop/" + file);
    QApplication::setWindowIcon(icon);
    // The program speaks Italian; so do Qt's own dialogs when their texts are installed.
    QTranslator qtTexts;
    if (qtTexts.load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    tasselio::QtDialogs dialogs;
    const tasselio::TasselioApplication::ReportingWith errorBox(application, dialogs);
    tasselio::SettingsInstallationKey installationKey(
        tasselio::installationKeyPlaces(QApplication::applicationDirPath()));
    tasselio::QtSoundPlayer soundPlayer;
    tasselio::SystemTickSource ticks;
    tasselio::HelpWindow help;
    tasselio::PrinterPrintTarget printer(dialogs.printer());
    tasselio::Program program({dialogs, installationKey, soundPlayer, ticks, help, printer},
                              QApplication::arguments().mid(1));
    if (!program.createWindows()) return 1;
    dialogs.setParent(program.app.form1);
    help.setAttribute(Qt::WA_QuitOnClose, false);
    program.showMainWindow();
    return application.exec();
}
