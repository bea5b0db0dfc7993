// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// An error that no command caught becomes a box in Italian and the program
// goes on; one raised while that box is up does not open a second one.
#include "app/UncaughtError.h"

#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace tasselio {
namespace {

constexpr const char* outOfMemory = "Memoria insufficiente: l'operazione non è stata completata.";
constexpr const char* unexpectedError =
    "Si è verificato un errore imprevisto: l'operazione non è stata completata.";

struct ErrorCase {
    const char* name;
    std::exception_ptr error;
    QString text;
};

TEST(UncaughtError, EveryKindOfErrorIsToldInItsBox) {
    const ErrorCase cases[] = {
        {"memory", std::make_exception_ptr(std::bad_alloc()), QString::fromUtf8(outOfMemory)},
        {"standard", std::make_exception_ptr(std::runtime_error("vector::reserve")),
         QString::fromUtf8(unexpectedError) + "\n(vector::reserve)"},
        {"other", std::make_exception_ptr(42), QString::fromUtf8(unexpectedError)},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Tasselio", c.text, MessageIcon::Stop, MessageButtons::Ok);
        reportUncaughtError(dialogs, c.error);
    }
}

TEST(UncaughtError, AThrowingDeliveryIsReportedAndCountsAsNotHandled) {
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Tasselio", QString::fromUtf8(outOfMemory), MessageIcon::Stop,
                          MessageButtons::Ok);
    EXPECT_FALSE(deliverReportingErrors(dialogs, []() -> bool { throw std::bad_alloc(); }));
    EXPECT_TRUE(deliverReportingErrors(dialogs, [] { return true; }));
}

// The box runs its own event loop; a fault that repeats inside it must not
// open boxes without end.
class ThrowingAgainDialogs : public ScriptedDialogs {
  public:
    Answer message(const QString& caption, const QString& text, MessageIcon icon,
                   MessageButtons buttons) override {
        ++shown;
        deliverReportingErrors(*this, []() -> bool { throw std::runtime_error("again"); });
        return ScriptedDialogs::message(caption, text, icon, buttons);
    }
    int shown = 0;
};

TEST(UncaughtError, AnErrorWhileTheBoxIsUpOpensNoSecondBox) {
    ThrowingAgainDialogs dialogs;
    dialogs.expectMessage("Tasselio", QString::fromUtf8(outOfMemory), MessageIcon::Stop,
                          MessageButtons::Ok);
    reportUncaughtError(dialogs, std::make_exception_ptr(std::bad_alloc()));
    EXPECT_EQ(dialogs.shown, 1);

    // Once the box is gone the next error is told again.
    dialogs.expectMessage("Tasselio", QString::fromUtf8(unexpectedError) + "\n(later)",
                          MessageIcon::Stop, MessageButtons::Ok);
    reportUncaughtError(dialogs, std::make_exception_ptr(std::runtime_error("later")));
    EXPECT_EQ(dialogs.shown, 2);
}

} // namespace
} // namespace tasselio
