// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Hours above one hour, minutes above one minute, seconds otherwise; the
// adjective of the line agrees with the unit ("sole ore", "solo un minuto").
#include "ui/CompletionText.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace tasselio {

namespace {

QString twoDigits(std::int64_t value) {
    return QStringLiteral("%1").arg(value, 2, 10, QChar('0'));
}

int count(std::int64_t value) {
    return int(std::min<std::int64_t>(value, INT32_MAX));
}

} // namespace

// The clock takes the separators of the language, as the status strip's
// time does. The disambiguation names the unit a line goes with: its
// adjective agrees with the count of that unit. Every line passes its count,
// so that no lookup of one falls back on another of the same words.
CompletionText completionText(std::int64_t seconds) {
    if (seconds > 3600) {
        const std::int64_t h = seconds / 3600;
        const std::int64_t m = (seconds - 3600 * h) / 60;
        const std::int64_t s = seconds - 3600 * h - 60 * m;
        //: Hours, minutes and seconds.
        const QString clock = QCoreApplication::translate("tasselio::CompletionText", "%1.%2.%3")
                                  .arg(h)
                                  .arg(twoDigits(m), twoDigits(s));
        return {
            QCoreApplication::translate("tasselio::CompletionText",
                                        "Complimenti! Hai terminato il puzzle in sole", "ore",
                                        count(h)),
            QCoreApplication::translate("tasselio::CompletionText", "%1  ore", nullptr, count(h))
                .arg(clock)};
    }
    if (seconds > 60) {
        const std::int64_t m = seconds / 60;
        const std::int64_t s = seconds - 60 * m;
        //: Minutes and seconds.
        const QString clock = QCoreApplication::translate("tasselio::CompletionText", "%1.%2")
                                  .arg(twoDigits(m), twoDigits(s));
        return {
            QCoreApplication::translate("tasselio::CompletionText",
                                        "Complimenti! Hai terminato il puzzle in soli", "minuti",
                                        count(m)),
            QCoreApplication::translate("tasselio::CompletionText", "%1  minuti", nullptr, count(m))
                .arg(clock)};
    }
    return {QCoreApplication::translate("tasselio::CompletionText",
                                        "Complimenti! Hai terminato il puzzle in soli", "secondi",
                                        count(seconds)),
            QCoreApplication::translate("tasselio::CompletionText", "%n secondi", nullptr,
                                        count(seconds))};
}

} // namespace tasselio
