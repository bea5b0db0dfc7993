// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A container's note as the player types it.
#pragma once

#include "model/Game.h"

#include <QString>

#include <cstdint>
#include <string>

namespace tasselio {

// A note as the container keeps it: one line, each line break or tab a
// space, no other control character, cut to its slot. The note editor
// applies the same rule as the user types or pastes.
std::string noteFromText(const QString& text);
QString noteLine(const QString& text);
// Characters as the slot counts them: a surrogate pair is one.
std::int32_t noteCharacters(const QString& text);
QString leftNoteCharacters(const QString& text, std::int32_t characters);

} // namespace tasselio
