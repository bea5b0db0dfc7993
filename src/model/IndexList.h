// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A list of piece indices: the pieces on a table, those covering a piece, the
// members of a container, a selection. Order is insertion order and a value
// may appear more than once; removal takes the first occurrence. Held in a
// contiguous vector, which behaves like the linked list it stands for.
#pragma once

#include <cstdint>
#include <vector>

namespace tasselio {

using PieceIndex = std::int16_t;

struct IndexList {
    std::vector<PieceIndex> values;
    bool operator==(const IndexList&) const = default;
};

// The first value, or -1 when the list is empty.
std::int32_t listFirst(const IndexList& list);
void listAppend(IndexList& list, PieceIndex value);
void listClear(IndexList& list);
// Removes the first node holding value: 1 when one was removed, 0 otherwise.
std::int32_t listRemove(IndexList& list, PieceIndex value);
std::int32_t listContains(const IndexList& list, PieceIndex value);

} // namespace tasselio
