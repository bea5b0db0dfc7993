// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The box for an error that no command caught: the operation stops there and
// the program goes on, instead of ending with the work of the session.
#pragma once

#include <QApplication>

#include <exception>

namespace tasselio {

class Dialogs;

// Says in a box that the operation could not be completed. An error raised
// while that box is up is not shown again, so that one fault never stacks
// boxes on top of each other.
void reportUncaughtError(Dialogs& dialogs, std::exception_ptr error);

// Runs deliver; an error it throws is reported and counts as an event not handled.
template <class Deliver> bool deliverReportingErrors(Dialogs& dialogs, Deliver&& deliver) {
    try {
        return deliver();
    } catch (...) {
        reportUncaughtError(dialogs, std::current_exception());
        return false;
    }
}

// The program's application object: every event is delivered through the guard.
class TasselioApplication : public QApplication {
  public:
    TasselioApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;

    // The dialogs that show the box, for as long as it lives: outside it an
    // error ends the program, as it would without the guard.
    class ReportingWith {
      public:
        ReportingWith(TasselioApplication& application, Dialogs& dialogs)
            : application_(application) {
            application_.dialogs_ = &dialogs;
        }
        ~ReportingWith() { application_.dialogs_ = nullptr; }
        ReportingWith(const ReportingWith&) = delete;
        ReportingWith& operator=(const ReportingWith&) = delete;

      private:
        TasselioApplication& application_;
    };

  private:
    Dialogs* dialogs_ = nullptr;
};

} // namespace tasselio
