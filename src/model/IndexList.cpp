// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Operations of the piece-index list.
#include "IndexList.h"

#include <algorithm>

namespace tasselio {

// The -1 cannot be mistaken for an entry, since piece indices start at 0.
std::int32_t listFirst(const IndexList& list) {
    return list.values.empty() ? -1 : list.values.front();
}

void listAppend(IndexList& list, PieceIndex value) {
    list.values.push_back(value);
}

// Clearing alone would keep the capacity; shrink_to_fit asks for the memory back.
void listClear(IndexList& list) {
    list.values.clear();
    list.values.shrink_to_fit();
}

// Later values move up and keep their order: removing 7 from 3, 7, 5, 7 leaves 3, 5, 7.
std::int32_t listRemove(IndexList& list, PieceIndex value) {
    auto it = std::find(list.values.begin(), list.values.end(), value);
    if (it == list.values.end()) return 0;
    list.values.erase(it);
    return 1;
}

std::int32_t listContains(const IndexList& list, PieceIndex value) {
    return std::find(list.values.begin(), list.values.end(), value) != list.values.end() ? 1 : 0;
}

} // namespace tasselio
