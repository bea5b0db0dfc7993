// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Hours above one hour, minutes above one minute, seconds otherwise; the
// adjective of the line agrees with the unit ("sole ore", "solo un minuto").
#include "ui/CompletionText.h"

namespace tasselio {

namespace {

const QString linePrefix = QStringLiteral("Complimenti! Hai terminato il puzzle in ");

QString twoDigits(std::int64_t value) {
    return QStringLiteral("%1").arg(value, 2, 10, QChar('0'));
}

} // namespace

CompletionText completionText(std::int64_t seconds) {
    if (seconds > 3600) {
        const std::int64_t h = seconds / 3600;
        const std::int64_t m = (seconds - 3600 * h) / 60;
        const std::int64_t s = seconds - 3600 * h - 60 * m;
        const QString clock = QStringLiteral("%1.%2.%3").arg(h).arg(twoDigits(m), twoDigits(s));
        if (h >= 2) return {linePrefix + "sole", clock + "  ore"};
        return {linePrefix + "solo", clock + "  ora"};
    }
    if (seconds > 60) {
        const std::int64_t m = seconds / 60;
        const std::int64_t s = seconds - 60 * m;
        const QString clock = twoDigits(m) + '.' + twoDigits(s);
        if (m >= 2) return {linePrefix + "soli", clock + "  minuti"};
        return {linePrefix + "solo", clock + "  minuto"};
    }
    return {linePrefix + "soli", QStringLiteral("%1 secondi").arg(seconds)};
}

} // namespace tasselio
