// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Reasons are written to follow a colon or a line of their own: in lower
// case and without a full stop ("il disco è pieno"). Shown alone, one
// becomes a sentence.
#pragma once

#include <QString>

namespace tasselio {

inline QString asSentence(const QString& reason) {
    return reason.left(1).toUpper() + reason.mid(1) + QChar('.');
}

} // namespace tasselio
