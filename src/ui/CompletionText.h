// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The words of the completion window: the playing time and the
// congratulation line that goes with it.
#pragma once

#include <QString>

#include <cstdint>

namespace tasselio {

struct CompletionText {
    QString line; // "Complimenti! Hai terminato il puzzle in ..."
    QString time; // "2.02.02  ore", "01.01  minuto", "45 secondi"
};

CompletionText completionText(std::int64_t seconds);

} // namespace tasselio
