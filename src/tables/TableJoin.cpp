// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Joining pieces: the search for a fitting neighbour near a moved piece, the
// links it records, the snap on screen, the join count and the completion of
// the puzzle on the main table.
//
// The join count is kept for the puzzle file but does not decide completion:
// one drop can merge two groups and pulling a piece out of a chain splits it,
// and pieces whose codes fit may join without being picture neighbours. The
// puzzle is complete when the links themselves show the whole picture.
#include "tables/TableWindow.h"

#include "app/PlaySound.h"
#include "model/PieceLinks.h"
#include "model/PuzzleModel.h"
#include "model/Tolerance.h"
#include "platform/raster/Canvas.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"
#include "ui/TForm14.h"

#include <algorithm>
#include <vector>

namespace tasselio {
namespace {

constexpr std::int32_t noDistance = 10000;

// The code a piece shows on screen side s (left, top, right, bottom).
std::int32_t shownCode(const PieceRecord& piece, int s) {
    return piece.edges[std::size_t((s - piece.rotation + 4) % 4)];
}

// One way two pieces can meet: p's side faces c's opposite side, with c
// offset from the place p would take by (dx, dy) units of 4u.
struct Relation {
    Side pSide;
    std::int32_t dx, dy; // p's place relative to c, in units of 4u
};
// Right of c, left of c, below c, above c: the order the search tries them.
constexpr Relation relations[] = {
    {sideLeft, 1, 0}, {sideRight, -1, 0}, {sideTop, 0, 1}, {sideBottom, 0, -1}};

bool near(std::int32_t value, std::int32_t reference, std::int32_t tolerance) {
    return withinTolerance(value, reference, tolerance) == 1;
}

// The piece next to p in the picture on p's own side s, or -1 at the border.
std::int32_t pictureNeighbour(const PuzzleModel& m, std::int32_t p, int s) {
    const std::int32_t column = p % m.nx, row = p / m.nx;
    switch (s) {
    case sideLeft: return column > 0 ? p - 1 : -1;
    case sideRight: return column < m.nx - 1 ? p + 1 : -1;
    case sideTop: return row > 0 ? p - m.nx : -1;
    default: return row < m.ny - 1 ? p + m.nx : -1;
    }
}

// Every piece lies on the main table in the group of start, all turned the
// same way, and every link joins two picture neighbours at their true sides
// from both ends. Walks the group once.
bool pictureWhole(const PuzzleModel& m, std::int32_t start) {
    const std::uint8_t rotation = m.pieces[start].rotation;
    std::vector<std::uint8_t> reached(std::size_t(m.total), 0);
    std::vector<std::int32_t> queue{start};
    reached[std::size_t(start)] = 1;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::int32_t p = queue[next];
        const PieceRecord& piece = m.pieces[p];
        if (piece.place != placeMainTable || piece.rotation != rotation) return false;
        for (int s = 0; s < 4; ++s) {
            const std::int32_t n = piece.links[std::size_t(s)];
            if (n < 0) continue;
            const Side screenSide = Side(s);
            if (n != pictureNeighbour(m, p, (s - rotation + 4) % 4) ||
                m.pieces[n].links[oppositeSide(screenSide)] != p)
                return false;
            if (reached[std::size_t(n)]) continue;
            reached[std::size_t(n)] = 1;
            queue.push_back(n);
        }
    }
    return std::int32_t(queue.size()) == m.total;
}

} // namespace

std::int32_t TableWindow::searchJoin(std::int32_t p, std::int32_t tolerance, std::int32_t& tx,
                                     std::int32_t& ty) {
    PuzzleModel& m = model();
    const PieceRecord& piece = m.pieces[p];
    const std::int32_t u4 = m.pieceSize;
    listClear(joinCandidates);
    joinCandidateCount = 0;
    std::int32_t best = -1, bestDistance = noDistance;
    for (PieceIndex c : tablePieces.values) {
        if (c == p) continue;
        const PieceRecord& other = m.pieces[c];
        for (const Relation& r : relations) {
            const Side facing = oppositeSide(r.pSide);
            const std::int32_t code = shownCode(piece, r.pSide);
            if (code == 0 || code != -shownCode(other, facing)) continue;
            if (piece.links[r.pSide] >= 0 || other.links[facing] >= 0) continue;
            if (!near(piece.x - other.x, r.dx * u4, tolerance) ||
                !near(piece.y - other.y, r.dy * u4, tolerance))
                continue;
            listAppend(joinCandidates, c);
            ++joinCandidateCount;
            const std::int32_t ddx = other.x - piece.x, ddy = other.y - piece.y;
            const std::int32_t d = ddx * ddx + ddy * ddy;
            if (d < bestDistance) {
                bestDistance = d;
                best = c;
                tx = other.x + r.dx * u4;
                ty = other.y + r.dy * u4;
            }
            break;
        }
    }
    return best;
}

std::int32_t TableWindow::CommitJoin(std::int32_t p, std::int32_t tx, std::int32_t ty) {
    PuzzleModel& m = model();
    const std::int32_t u4 = m.pieceSize;
    // A piece that does not fit may not be left next to the joined piece.
    for (PieceIndex c : tablePieces.values) {
        if (c == p || listContains(joinCandidates, c)) continue;
        const std::int32_t dx = m.pieces[c].x - tx, dy = m.pieces[c].y - ty;
        if ((dx == 0 && (dy == u4 || dy == -u4)) || (dy == 0 && (dx == u4 || dx == -u4))) return 0;
    }
    PieceRecord& piece = m.pieces[p];
    for (std::int32_t k = 0; k < joinCandidateCount; ++k) {
        const std::int32_t c = listFirst(joinCandidates);
        listRemove(joinCandidates, PieceIndex(c));
        PieceRecord& other = m.pieces[c];
        for (const Relation& r : relations) {
            // The candidate's place seen from the target is the opposite of p's.
            if (other.x != tx - r.dx * u4 || other.y != ty - r.dy * u4) continue;
            // Of two candidates lying on one spot only the first is linked:
            // a side holds one neighbour, and both ends hold the link.
            const Side facing = oppositeSide(r.pSide);
            if (piece.links[r.pSide] >= 0 || other.links[facing] >= 0) break;
            piece.links[r.pSide] = std::int16_t(c);
            other.links[facing] = std::int16_t(p);
            break;
        }
    }
    joinCandidateCount = 0;
    return 1;
}

void TableWindow::snapOnScreen(std::int32_t p, std::int32_t tx, std::int32_t ty) {
    PuzzleModel& m = model();
    PieceRecord& piece = m.pieces[p];
    buildPieceMask(m, p);
    buildPieceImage(m, p);
    if (!referenceOverlap(p)) {
        MoveSprite(p, tx, ty, m.pieceMask, *m.pieceImage);
        return;
    }
    if (piece.backgroundCache)
        drawMasked(canvas, piece.x, piece.y, m.pieceMask, *piece.backgroundCache, m.pieceBox);
    piece.x = tx;
    piece.y = ty;
    RebuildBackground(p);
    buildPieceImage(m, p);
    drawMasked(canvas, piece.x, piece.y, m.pieceMask, *m.pieceImage, m.pieceBox);
    showChanges();
}

void TableWindow::JoinOnDrop(std::int32_t p) {
    PuzzleModel& m = model();
    std::int32_t tx = 0, ty = 0;
    if (searchJoin(p, m.sizeUnit, tx, ty) < 0 || CommitJoin(p, tx, ty) == 0) return;
    if (!groupFitsAt(p, tx, ty)) {
        unlinkAll(m.pieces, p);
        return;
    }
    ++m.joinedCount;
    const PieceRecord& piece = m.pieces[p];
    if (tx != piece.x || ty != piece.y) playSound(app, m, QStringLiteral("attacca.wav"));
    snapOnScreen(p, tx, ty);
    showCompletionIfWhole();
}

// The join may reach beyond an edge by up to the tolerance; the group then
// moves inside, which it can unless it is wider or taller than the table.
bool TableWindow::groupFitsAt(std::int32_t p, std::int32_t tx, std::int32_t ty) const {
    // Every other piece of the group lies inside already.
    if (insideTable(tx, ty)) return true;
    const PuzzleModel& m = model();
    std::vector<std::int32_t> group{p};
    std::vector<std::uint8_t> reached(std::size_t(m.total), 0);
    reached[std::size_t(p)] = 1;
    std::int32_t minX = tx, maxX = tx, minY = ty, maxY = ty;
    for (std::size_t next = 0; next < group.size(); ++next) {
        for (std::int16_t n : m.pieces[group[next]].links) {
            if (n < 0 || reached[std::size_t(n)]) continue;
            reached[std::size_t(n)] = 1;
            group.push_back(n);
            minX = std::min(minX, m.pieces[n].x);
            maxX = std::max(maxX, m.pieces[n].x);
            minY = std::min(minY, m.pieces[n].y);
            maxY = std::max(maxY, m.pieces[n].y);
        }
    }
    const std::int32_t box = m.sizeUnit6;
    return maxX - minX <= extentWidth - box && maxY - minY <= extentHeight - box;
}

bool TableWindow::pictureComplete() const {
    const PuzzleModel& m = model();
    return tablePieceCount == m.total && m.total > 0 && pictureWhole(m, tablePieces.values.front());
}

void TableWindow::showCompletionIfWhole() {
    if (tableNumber() != placeMainTable || !app.form14 || !pictureComplete()) return;
    app.form14->show();
    app.form14->raise();
    app.form14->activateWindow();
}

std::int32_t TableWindow::JoinQuiet(std::int32_t p) {
    PuzzleModel& m = model();
    std::int32_t tx = 0, ty = 0;
    if (searchJoin(p, m.sizeUnit2, tx, ty) < 0 || CommitJoin(p, tx, ty) == 0) return 0;
    m.pieces[p].x = tx;
    m.pieces[p].y = ty;
    return 1;
}

void TableWindow::LinkExactNeighbours(std::int32_t p) {
    PuzzleModel& m = model();
    PieceRecord& piece = m.pieces[p];
    const std::int32_t u4 = m.pieceSize;
    constexpr Side order[] = {sideLeft, sideRight, sideTop, sideBottom};
    for (Side side : order) {
        // A flat border side faces no neighbour.
        if (piece.links[side] >= 0 || shownCode(piece, side) == 0) continue;
        const Side facing = oppositeSide(side);
        // Where a neighbour on that side lies, relative to p.
        const std::int32_t dx = side == sideLeft ? -u4 : side == sideRight ? u4 : 0;
        const std::int32_t dy = side == sideTop ? -u4 : side == sideBottom ? u4 : 0;
        for (PieceIndex c : tablePieces.values) {
            if (c == p) continue;
            PieceRecord& other = m.pieces[c];
            if (other.links[facing] >= 0 || piece.links[side] >= 0) continue;
            if (shownCode(piece, side) + shownCode(other, facing) != 0) continue;
            if (other.x != piece.x + dx || other.y != piece.y + dy) continue;
            piece.links[side] = c;
            other.links[facing] = std::int16_t(p);
        }
    }
}

} // namespace tasselio
