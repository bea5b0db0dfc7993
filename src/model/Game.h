// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The game as play changes it, in one value: the pieces, what lies on each
// table in which order and what of it is selected, the containers' members
// and the piece each shows, and the modes of play. The windows hold
// references into it; undo keeps it.
#pragma once

#include "FieldCount.h"
#include "IndexList.h"
#include "PieceRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tasselio {

constexpr std::int32_t tableCount = 2;      // the main table and the support table
constexpr std::int32_t containerCount = 10; // the main container and nine more
constexpr std::int32_t noteCapacity = 59;   // characters a note keeps

struct TablePlay {
    std::int16_t tablePieceCount = 0;
    IndexList tablePieces; // drawing order: the head is drawn first
    std::int32_t selectedCount = 0;
    IndexList selectionList; // the head is the reference piece
    IndexList joinCandidates;
    std::int32_t joinCandidateCount = 0;
    bool operator==(const TablePlay&) const = default;
};

// What play changes of a container.
struct ContainerPlay {
    std::int16_t count = 0;                // length of members
    IndexList members;                     // in the order the pieces entered
    std::vector<std::int32_t> browseOrder; // snapshot of members, maybe shuffled
    std::int32_t cursor = 0;               // the entry of browseOrder shown
    bool operator==(const ContainerPlay&) const = default;
};

// A container with what the player keeps in it apart from play: whether it
// is listed, and its note. Undo leaves both as they are.
struct Container : ContainerPlay {
    std::int32_t inUse = 0; // listed in the container selectors; always 1 for container 0
    std::string note;       // UTF-8, at most noteCapacity characters, one line
};

struct PlayModes {
    std::int32_t groupSelectionActive = 0;
    std::int32_t joinedCount = 1;
    bool operator==(const PlayModes&) const = default;
};

struct Game {
    std::array<PieceRecord, maxPieces> pieces;
    std::array<TablePlay, tableCount> tables;
    std::array<Container, containerCount> containers;
    PlayModes modes;
};
// Undo takes each of these parts whole; a part added here must be added there.
static_assert(fieldCount<Game>() == 4);

} // namespace tasselio
