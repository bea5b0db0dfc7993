// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "rules/Join.h"

#include "model/PieceLinks.h"
#include "model/Tolerance.h"
#include "rules/Group.h"

namespace tasselio {
namespace {

// Farther than this, by the square of the boxes' offset, no candidate leads.
constexpr std::int32_t noDistance = 10000;

// One way two pieces can meet: p's side faces c's opposite side, with p's
// place offset from c by (dx, dy) units of 4u.
struct Relation {
    Side pSide;
    std::int32_t dx, dy;
};
// Right of c, left of c, below c, above c: the order the search tries them.
constexpr Relation relations[] = {
    {sideLeft, 1, 0}, {sideRight, -1, 0}, {sideTop, 0, 1}, {sideBottom, 0, -1}};

bool near(std::int32_t value, std::int32_t reference, std::int32_t tolerance) {
    return withinTolerance(value, reference, tolerance) == 1;
}

void link(PieceRecord& piece, Side side, std::int32_t p, PieceRecord& other, std::int32_t c) {
    piece.links[side] = std::int16_t(c);
    other.links[oppositeSide(side)] = std::int16_t(p);
}

} // namespace

std::int32_t shownCode(const PieceRecord& piece, Side s) {
    return piece.edges[std::size_t((s - piece.rotation + 4) % 4)];
}

std::optional<JoinTarget> searchJoin(PuzzleModel& m, TablePlay& table, std::int32_t p,
                                     std::int32_t tolerance) {
    const PieceRecord& piece = m.pieces[std::size_t(p)];
    const std::int32_t u4 = m.pieceSize;
    listClear(table.joinCandidates);
    table.joinCandidateCount = 0;
    std::optional<JoinTarget> best;
    std::int32_t bestDistance = noDistance;
    for (PieceIndex c : table.tablePieces.values) {
        if (c == p) continue;
        const PieceRecord& other = m.pieces[std::size_t(c)];
        for (const Relation& r : relations) {
            const Side facing = oppositeSide(r.pSide);
            const std::int32_t code = shownCode(piece, r.pSide);
            if (code == 0 || code != -shownCode(other, facing)) continue;
            if (piece.links[r.pSide] >= 0 || other.links[facing] >= 0) continue;
            if (!near(piece.x - other.x, r.dx * u4, tolerance) ||
                !near(piece.y - other.y, r.dy * u4, tolerance))
                continue;
            listAppend(table.joinCandidates, c);
            ++table.joinCandidateCount;
            // The raw offset of the boxes, not the distance from the target.
            const std::int32_t ddx = other.x - piece.x, ddy = other.y - piece.y;
            const std::int32_t d = ddx * ddx + ddy * ddy;
            if (d < bestDistance) {
                bestDistance = d;
                best = JoinTarget{c, other.x + r.dx * u4, other.y + r.dy * u4};
            }
            break;
        }
    }
    return best;
}

bool commitJoin(PuzzleModel& m, TablePlay& table, std::int32_t p, std::int32_t tx,
                std::int32_t ty) {
    const std::int32_t u4 = m.pieceSize;
    // A piece that does not fit may not be left next to the joined piece.
    for (PieceIndex c : table.tablePieces.values) {
        if (c == p || listContains(table.joinCandidates, c)) continue;
        const std::int32_t dx = m.pieces[std::size_t(c)].x - tx;
        const std::int32_t dy = m.pieces[std::size_t(c)].y - ty;
        if ((dx == 0 && (dy == u4 || dy == -u4)) || (dy == 0 && (dx == u4 || dx == -u4)))
            return false;
    }
    PieceRecord& piece = m.pieces[std::size_t(p)];
    for (std::int32_t k = 0; k < table.joinCandidateCount; ++k) {
        const std::int32_t c = listFirst(table.joinCandidates);
        listRemove(table.joinCandidates, PieceIndex(c));
        PieceRecord& other = m.pieces[std::size_t(c)];
        for (const Relation& r : relations) {
            // The candidate's place seen from the target is the opposite of p's.
            if (other.x != tx - r.dx * u4 || other.y != ty - r.dy * u4) continue;
            // Of two candidates lying on one spot only the first is linked:
            // a side holds one neighbour, and both ends hold the link.
            if (piece.links[r.pSide] < 0 && other.links[oppositeSide(r.pSide)] < 0)
                link(piece, r.pSide, p, other, c);
            break;
        }
    }
    table.joinCandidateCount = 0;
    return true;
}

// The join may reach beyond an edge by up to the tolerance; the group then
// moves inside, which it can unless it is wider or taller than the table.
bool groupFitsAt(const PuzzleModel& m, const TableArea& area, std::int32_t p, std::int32_t tx,
                 std::int32_t ty) {
    // Every other piece of the group lies inside already.
    if (insideTable(m, area, tx, ty)) return true;
    GroupBounds bounds;
    bounds.widen(tx, ty);
    for (PieceIndex c : groupOf(m, p))
        if (c != p) bounds.widen(m.pieces[std::size_t(c)].x, m.pieces[std::size_t(c)].y);
    return fitsOnTable(m, area, bounds);
}

std::optional<JoinTarget> joinOnDrop(PuzzleModel& m, TablePlay& table, const TableArea& area,
                                     std::int32_t p) {
    const std::optional<JoinTarget> target = searchJoin(m, table, p, m.sizeUnit);
    if (!target || !commitJoin(m, table, p, target->x, target->y)) return std::nullopt;
    if (!groupFitsAt(m, area, p, target->x, target->y)) {
        unlinkAll(m.pieces, p);
        return std::nullopt;
    }
    ++m.joinedCount;
    return target;
}

void leaveGroup(PuzzleModel& m, const TablePlay& table, std::int32_t p) {
    if (hasLinks(m.pieces, p)) --m.joinedCount;
    for (PieceIndex c : table.tablePieces.values)
        if (c != p && isLinkedTo(m.pieces, c, p)) unlinkPieces(m.pieces, c, p);
}

bool joinQuiet(PuzzleModel& m, TablePlay& table, std::int32_t p) {
    const std::optional<JoinTarget> target = searchJoin(m, table, p, m.sizeUnit2);
    if (!target || !commitJoin(m, table, p, target->x, target->y)) return false;
    m.pieces[std::size_t(p)].x = target->x;
    m.pieces[std::size_t(p)].y = target->y;
    return true;
}

void linkExactNeighbours(PuzzleModel& m, const TablePlay& table, std::int32_t p) {
    PieceRecord& piece = m.pieces[std::size_t(p)];
    const std::int32_t u4 = m.pieceSize;
    constexpr Side order[] = {sideLeft, sideRight, sideTop, sideBottom};
    for (Side side : order) {
        // A flat border side faces no neighbour.
        if (piece.links[side] >= 0 || shownCode(piece, side) == 0) continue;
        const Side facing = oppositeSide(side);
        // Where a neighbour on that side lies, relative to p.
        const std::int32_t dx = side == sideLeft ? -u4 : side == sideRight ? u4 : 0;
        const std::int32_t dy = side == sideTop ? -u4 : side == sideBottom ? u4 : 0;
        for (PieceIndex c : table.tablePieces.values) {
            if (c == p) continue;
            PieceRecord& other = m.pieces[std::size_t(c)];
            if (other.links[facing] >= 0 || piece.links[side] >= 0) continue;
            if (shownCode(piece, side) + shownCode(other, facing) != 0) continue;
            if (other.x != piece.x + dx || other.y != piece.y + dy) continue;
            link(piece, side, p, other, c);
        }
    }
}

} // namespace tasselio
