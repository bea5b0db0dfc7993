// Body template scaled onto the mask, then one edge cell OR-ed (or its
// complement OR-ed) into each side's strip. Every step only whitens, and the
// pieces on both sides of an edge scale the same cell the same way, so their
// outlines fill the strip between them exactly once.
#include "PieceMask.h"

#include "EdgeTemplates.h"
#include "model/PuzzleModel.h"
#include "platform/raster/Canvas.h"

#include <cstdlib>

namespace tasselio {
namespace {

enum ShownSide { shownRight, shownTop, shownLeft, shownBottom };

Rect mirroredAcross(const Rect& r) {
    return {r.right, r.top, r.left, r.bottom};
}
Rect mirroredDown(const Rect& r) {
    return {r.left, r.bottom, r.right, r.top};
}

void combineEdge(PuzzleModel& m, ShownSide side, std::int8_t code) {
    const std::int32_t k = std::abs(code);
    const bool solid = code >= 0;
    const std::int32_t u = m.sizeUnit;
    Bitmap& mask = m.pieceMask;
    mask.canvas.copyMode = solid ? CopyMode::SourcePaint : CopyMode::MergePaint;
    switch (side) {
    case shownRight: {
        const Rect cell = verticalCell(k);
        copyRect(mask, {4 * u, u, 6 * u, 5 * u}, m.verticalEdgeTemplates,
                 solid ? cell : mirroredAcross(cell));
        break;
    }
    case shownLeft: {
        const Rect cell = verticalCell(k);
        copyRect(mask, {0, u, 2 * u, 5 * u}, m.verticalEdgeTemplates,
                 solid ? mirroredAcross(cell) : cell);
        break;
    }
    case shownBottom: {
        const Rect cell = horizontalCell(k);
        copyRect(mask, {u, 4 * u, 5 * u, 6 * u}, m.horizontalEdgeTemplates,
                 solid ? cell : mirroredDown(cell));
        break;
    }
    case shownTop: {
        const Rect cell = horizontalCell(k);
        copyRect(mask, {u, 0, 5 * u, 2 * u}, m.horizontalEdgeTemplates,
                 solid ? mirroredDown(cell) : cell);
        break;
    }
    }
}

} // namespace

std::array<std::int8_t, 4> shownEdges(const std::array<std::int8_t, 4>& e, std::uint8_t rotation) {
    const std::int8_t L = e[sideLeft], T = e[sideTop], R = e[sideRight], B = e[sideBottom];
    switch (rotation & 3) {
    case 1: return {T, L, B, R};
    case 2: return {L, B, R, T};
    case 3: return {B, R, T, L};
    default: return {R, T, L, B};
    }
}

void buildMaskForEdges(PuzzleModel& m, const std::array<std::int8_t, 4>& edges,
                       std::uint8_t rotation) {
    Bitmap& mask = m.pieceMask;
    mask.canvas.copyMode = CopyMode::SourceCopy;
    copyRect(mask, m.pieceBox, m.bodyTemplate, m.bodyTemplate.bounds());
    const auto shown = shownEdges(edges, rotation);
    combineEdge(m, shownRight, shown[shownRight]);
    combineEdge(m, shownLeft, shown[shownLeft]);
    combineEdge(m, shownBottom, shown[shownBottom]);
    combineEdge(m, shownTop, shown[shownTop]);
    mask.canvas.copyMode = CopyMode::SourceCopy;
}

void buildPieceMask(PuzzleModel& m, std::int32_t i) {
    buildMaskForEdges(m, m.pieces[i].edges, m.pieces[i].rotation);
}

} // namespace tasselio
