// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "rules/Group.h"

#include <algorithm>

namespace tasselio {

// Gathers linked pieces and treats them as one body. groupOf returns p first; boundsOf reduces
// positions to a span, from which shiftIntoTable derives one offset and fitsOnTable a verdict.
// Nothing moves until the caller applies that offset, for instance through moveGroup.
std::vector<PieceIndex> groupOf(const PuzzleModel& m, std::int32_t p) {
    std::vector<PieceIndex> group{PieceIndex(p)};
    std::vector<std::uint8_t> reached(std::size_t(m.total), 0);
    reached[std::size_t(p)] = 1;
    constexpr Side order[] = {sideRight, sideLeft, sideTop, sideBottom};
    // The vector is both result and queue, walked by index because push_back may move its storage.
    // Pieces are marked when queued, so in a 2 x 2 block the far corner, reachable from two
    // members, is listed once.
    for (std::size_t next = 0; next < group.size(); ++next) {
        const PieceRecord& member = m.pieces[std::size_t(group[next])];
        for (Side side : order) {
            const std::int16_t n = member.links[side];
            if (n < 0 || reached[std::size_t(n)]) continue;
            reached[std::size_t(n)] = 1;
            group.push_back(n);
        }
    }
    return group;
}

void GroupBounds::widen(std::int32_t x, std::int32_t y) {
    // The first point replaces the initial zeros, which would otherwise stretch every span to the
    // origin.
    if (empty) {
        minX = maxX = x;
        minY = maxY = y;
        empty = false;
        return;
    }
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
}

GroupBounds boundsOf(const PuzzleModel& m, std::span<const PieceIndex> members) {
    GroupBounds bounds;
    for (PieceIndex c : members)
        bounds.widen(m.pieces[std::size_t(c)].x, m.pieces[std::size_t(c)].y);
    return bounds;
}

Offset shiftIntoTable(const PuzzleModel& m, const TableArea& area, const GroupBounds& bounds) {
    if (bounds.empty) return {};
    return {shiftInside(m, area, bounds.minX, bounds.maxX, true),
            shiftInside(m, area, bounds.minY, bounds.maxY, false)};
}

bool fitsOnTable(const PuzzleModel& m, const TableArea& area, const GroupBounds& bounds) {
    const std::int32_t box = m.sizeUnit6;
    // Bounds hold top-left corners, so one box is taken off the table's side: corners from 0 to
    // 240 with a box of 120 just fit a width of 360.
    return bounds.maxX - bounds.minX <= area.width - box &&
           bounds.maxY - bounds.minY <= area.height - box;
}

// Changes positions only; links and cover lists stay as they were.
void moveGroup(PuzzleModel& m, std::span<const PieceIndex> members, Offset offset) {
    for (PieceIndex c : members) {
        m.pieces[std::size_t(c)].x += offset.dx;
        m.pieces[std::size_t(c)].y += offset.dy;
    }
}

} // namespace tasselio
