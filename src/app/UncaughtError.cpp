// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Turning an error that reached the event loop into a message in Italian.
#include "app/UncaughtError.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <new>

namespace tasselio {
namespace {

// Events go to Qt through notify inside deliverReportingErrors; what escapes a handler reaches
// reportUncaughtError as an exception_ptr, and describe rethrows it to choose the text of the box.
constexpr const char* outOfMemory = QT_TRANSLATE_NOOP(
    "tasselio::TForm1", "Memoria insufficiente: l'operazione non è stata completata.");
constexpr const char* unexpectedError =
    QT_TRANSLATE_NOOP("tasselio::TForm1",
                      "Si è verificato un errore imprevisto: l'operazione non è stata completata.");

QString describe(std::exception_ptr error) {
    // The handler for bad_alloc comes first: it is itself a std::exception and would otherwise get
    // the general text.
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return QCoreApplication::translate("tasselio::TForm1", outOfMemory);
    } catch (const std::exception& e) {
        return QCoreApplication::translate("tasselio::TForm1", unexpectedError) + "\n(" +
               QString::fromLocal8Bit(e.what()) + ')';
    } catch (...) {
    }
    return QCoreApplication::translate("tasselio::TForm1", unexpectedError);
}

} // namespace

void reportUncaughtError(Dialogs& dialogs, std::exception_ptr error) {
    static bool reporting = false;
    if (reporting) return;
    // The destructor clears the flag even if describe or message throws; left set, it would
    // silence later errors.
    struct Reporting {
        Reporting() { reporting = true; }
        ~Reporting() { reporting = false; }
    } scope;
    dialogs.message("Tasselio", describe(error), MessageIcon::Stop, MessageButtons::Ok);
}

bool TasselioApplication::notify(QObject* receiver, QEvent* event) {
    // Without a live ReportingWith there is no box to show, so an exception passes on unchanged.
    if (!dialogs_) return QApplication::notify(receiver, event);
    return deliverReportingErrors(*dialogs_, [&] { return QApplication::notify(receiver, event); });
}

} // namespace tasselio
