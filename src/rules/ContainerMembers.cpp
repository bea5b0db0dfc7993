// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "rules/ContainerMembers.h"

#include "model/PieceLinks.h"

#include <utility>

namespace tasselio {

// Keeps a container's member list, its count and each piece's place code in step.
// dropDepartedMembers judges by the place code alone, so a piece must be given its new place
// before the call. Neither adding nor dropping touches browseOrder, a separate copy that stays
// stale until rebuildBrowseOrder, which also resets the cursor.
std::uint8_t placeOfMember(std::int32_t k) {
    return k == 0 ? std::uint8_t(placeMainContainer) : placeOfContainer(k);
}

void addToContainer(PuzzleModel& m, std::int32_t k, std::int32_t p) {
    m.pieces[std::size_t(p)].place = placeOfMember(k);
    unlinkAll(m.pieces, p);
    Container& container = m.game.containers[std::size_t(k)];
    listAppend(container.members, PieceIndex(p));
    ++container.count;
}

std::int32_t dropDepartedMembers(PuzzleModel& m, std::int32_t k) {
    Container& container = m.game.containers[std::size_t(k)];
    const std::uint8_t here = placeOfMember(k);
    const auto removed = std::int32_t(std::erase_if(container.members.values, [&](PieceIndex p) {
        return m.pieces[std::size_t(p)].place != here;
    }));
    container.count = std::int16_t(container.count - removed);
    return removed;
}

void rebuildBrowseOrder(Container& container) {
    container.browseOrder.assign(container.members.values.begin(), container.members.values.end());
    container.cursor = 0;
}

void shuffleBrowseOrder(Container& container, RandomSource& random) {
    std::vector<std::int32_t>& order = container.browseOrder;
    const auto count = std::int32_t(order.size());
    for (std::int32_t i = 0; i < count; ++i) {
        // Drawn from the whole order, so a position already passed can be swapped again. Each
        // position uses up one draw, even when j equals i and nothing moves.
        const std::int32_t j = randomBelow(random, count);
        if (j != i) std::swap(order[std::size_t(i)], order[std::size_t(j)]);
    }
}

} // namespace tasselio
