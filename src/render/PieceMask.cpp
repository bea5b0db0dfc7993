// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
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

void scaleInto(Bitmap& target, std::int32_t width, std::int32_t height, StretchMode mode,
               const Bitmap& sheet, const Rect& source) {
    target.setSize(width, height);
    target.canvas.copyMode = CopyMode::SourceCopy;
    target.canvas.stretchMode = mode;
    copyRect(target, target.bounds(), sheet, source);
}

// Shrinks every template once per size unit and stretch mode; stretching
// first and combining one to one afterwards is exactly what a stretched
// combine does.
const ScaledTemplates& scaledTemplates(PuzzleModel& m) {
    ScaledTemplates& t = m.scaledTemplates;
    const StretchMode mode = m.pieceMask.canvas.stretchMode;
    if (t.sizeUnit == m.sizeUnit && t.stretchMode == mode) return t;
    const std::int32_t u = m.sizeUnit;
    scaleInto(t.body, 6 * u, 6 * u, mode, m.bodyTemplate, m.bodyTemplate.bounds());
    for (std::int32_t k = 0; k < ScaledTemplates::cellCount; ++k) {
        const Rect across = verticalCell(k), along = horizontalCell(k);
        scaleInto(t.across[k], 2 * u, 4 * u, mode, m.verticalEdgeTemplates, across);
        scaleInto(t.acrossMirrored[k], 2 * u, 4 * u, mode, m.verticalEdgeTemplates,
                  mirroredAcross(across));
        scaleInto(t.along[k], 4 * u, 2 * u, mode, m.horizontalEdgeTemplates, along);
        scaleInto(t.alongMirrored[k], 4 * u, 2 * u, mode, m.horizontalEdgeTemplates,
                  mirroredDown(along));
    }
    t.sizeUnit = m.sizeUnit;
    t.stretchMode = mode;
    return t;
}

// The cell of each side, as the piece (code >= 0) or its neighbour (code < 0)
// takes it: white cell pixels whiten the mask for +k, black ones for -k.
void combineEdge(PuzzleModel& m, const ScaledTemplates& t, ShownSide side, std::int8_t code) {
    const std::int32_t k = std::abs(code);
    const bool solid = code >= 0;
    const std::int32_t u = m.sizeUnit;
    Bitmap& mask = m.pieceMask;
    mask.canvas.copyMode = solid ? CopyMode::SourcePaint : CopyMode::MergePaint;
    switch (side) {
    case shownRight: drawBitmap(mask, 4 * u, u, solid ? t.across[k] : t.acrossMirrored[k]); break;
    case shownLeft: drawBitmap(mask, 0, u, solid ? t.acrossMirrored[k] : t.across[k]); break;
    case shownBottom: drawBitmap(mask, u, 4 * u, solid ? t.along[k] : t.alongMirrored[k]); break;
    case shownTop: drawBitmap(mask, u, 0, solid ? t.alongMirrored[k] : t.along[k]); break;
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
    const ScaledTemplates& t = scaledTemplates(m);
    Bitmap& mask = m.pieceMask;
    mask.canvas.copyMode = CopyMode::SourceCopy;
    drawBitmap(mask, 0, 0, t.body);
    const auto shown = shownEdges(edges, rotation);
    combineEdge(m, t, shownRight, shown[shownRight]);
    combineEdge(m, t, shownLeft, shown[shownLeft]);
    combineEdge(m, t, shownBottom, shown[shownBottom]);
    combineEdge(m, t, shownTop, shown[shownTop]);
    mask.canvas.copyMode = CopyMode::SourceCopy;
}

void buildPieceMask(PuzzleModel& m, std::int32_t i) {
    buildMaskForEdges(m, m.pieces[i].edges, m.pieces[i].rotation);
}

} // namespace tasselio
