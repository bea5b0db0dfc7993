// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// One container of pieces: its members in entry order, the order in which the
// manager's view shows them, and its note. The manager window holds ten.
#pragma once

#include "model/IndexList.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace tasselio {

constexpr std::int32_t containerCount = 10; // the main container and nine more
constexpr std::int32_t noteCapacity = 59;   // characters a note keeps

struct Container {
    std::int32_t inUse = 0; // listed in the container selectors; always 1 for container 0
    std::int16_t count = 0; // length of members
    IndexList members;      // in the order the pieces entered
    std::vector<std::int32_t> browseOrder; // snapshot of members, maybe shuffled
    std::int32_t cursor = 0;               // the entry of browseOrder shown
    std::string note;                      // UTF-8, at most noteCapacity characters, one line
};

// A note as the container keeps it: one line, each line break or tab a
// space, no other control character, cut to its slot. The note editor
// applies the same rule as the user types or pastes.
std::string noteFromText(const QString& text);
QString noteLine(const QString& text);
// Characters as the slot counts them: a surrogate pair is one.
std::int32_t noteCharacters(const QString& text);
QString leftNoteCharacters(const QString& text, std::int32_t characters);

} // namespace tasselio
