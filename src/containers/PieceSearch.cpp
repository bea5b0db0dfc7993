// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The search's tests and its gathering. The colour test reads the puzzle
// picture's pixels directly, row by row; it only asks whether some pixel
// passes, so the order of the visit does not change the answer.
#include "containers/PieceSearch.h"

#include "app/AppContext.h"
#include "containers/TForm5.h"
#include "model/PieceLinks.h"
#include "model/PuzzleModel.h"
#include "model/Tolerance.h"
#include "rules/Join.h"
#include "rules/SelectionMove.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tasselio {
namespace {

struct ZoneDesign {
    Side side;
    // How far the point lies from this side's edge of the piece's box, the
    // box being box pixels square.
    float (*distance)(float x, float y, float box);
    // The rectangle in multiples of u·s: left, top, right, bottom.
    std::int32_t left, top, right, bottom;
};

// The diagonals of the box part it into four triangles, one per side: a
// point belongs to the side it lies nearest. On a diagonal the first free
// side in this order wins.
constexpr ZoneDesign zoneDesign[] = {
    {sideBottom, [](float, float y, float box) { return box - y; }, 0, 4, 6, 6},
    {sideTop, [](float, float y, float) { return y; }, 0, 0, 6, 2},
    {sideRight, [](float x, float, float box) { return box - x; }, 4, 0, 6, 6},
    {sideLeft, [](float x, float, float) { return x; }, 0, 0, 2, 6},
};

std::int32_t scaled(std::int32_t multiple, std::int32_t sizeUnit, float scale) {
    // The product is formed in integers, then scaled and cut to a whole pixel: multiple 2, unit 11
    // and scale 1.25 give 27.5, so 27.
    return std::int32_t(float(multiple * sizeUnit) * scale);
}

} // namespace

bool sideIsFree(const PieceRecord& piece, std::int32_t q) {
    return piece.links[std::size_t(q)] == -1 && shownCode(piece, Side(q)) != 0;
}

bool hasFreeSide(const PieceRecord& piece) {
    for (std::int32_t q = 0; q < 4; ++q)
        if (sideIsFree(piece, q)) return true;
    return false;
}

SideZone sideZoneAt(const PieceRecord& piece, std::int32_t sizeUnit, float scale, std::int32_t x,
                    std::int32_t y) {
    const float box = float(6 * sizeUnit) * scale;
    const float centreX = float(x) + 0.5f, centreY = float(y) + 0.5f;
    float nearest = std::numeric_limits<float>::infinity();
    for (const ZoneDesign& zone : zoneDesign)
        nearest = std::min(nearest, zone.distance(centreX, centreY, box));
    for (const ZoneDesign& zone : zoneDesign) {
        if (zone.distance(centreX, centreY, box) != nearest || !sideIsFree(piece, zone.side))
            continue;
        return {zone.side,
                {scaled(zone.left, sizeUnit, scale), scaled(zone.top, sizeUnit, scale),
                 scaled(zone.right, sizeUnit, scale), scaled(zone.bottom, sizeUnit, scale)}};
    }
    return {};
}

bool passesShapeTest(const PieceRecord& piece, std::int32_t sideCode) {
    // Turning a piece only changes where its sides appear, so the rotation can be ignored.
    for (std::int8_t edge : piece.edges)
        if (edge == sideCode) return true;
    return false;
}

bool passesColourTest(const PuzzleModel& model, std::int32_t p, Colour colour,
                      std::int32_t tolerance) {
    if (!model.puzzlePicture) return false;
    const Bitmap& picture = *model.puzzlePicture;
    const std::int32_t side = model.pieceSize;
    const std::int32_t left = side * model.columnOf(p), top = side * model.rowOf(p);
    // Clipping keeps the row reads inside the picture. With pieceSize 40, a piece in column 2
    // spans x 80 to 120; a picture 110 wide cuts that to 110.
    const Rect body = intersectRect({left, top, left + side, top + side}, picture.bounds());
    const std::int32_t red = redOf(colour), green = greenOf(colour), blue = blueOf(colour);
    for (std::int32_t y = body.top; y < body.bottom; ++y) {
        const Pixel* row = picture.row(y);
        for (std::int32_t x = body.left; x < body.right; ++x) {
            const Pixel pixel = row[x];
            // A pixel holds red in bits 16 to 23 and blue in the low byte, the reverse of Colour,
            // so channels are compared and not whole values.
            if (withinTolerance(std::int32_t((pixel >> 16) & 0xFF), red, tolerance) &&
                withinTolerance(std::int32_t((pixel >> 8) & 0xFF), green, tolerance) &&
                withinTolerance(std::int32_t(pixel & 0xFF), blue, tolerance))
                return true;
        }
    }
    return false;
}

std::vector<std::int32_t> findPieces(const PuzzleModel& model, std::int32_t modelPiece,
                                     const SearchCriteria& criteria) {
    std::vector<std::int32_t> found;
    const bool byShape = criteria.sideCode != 0;
    const bool byColour = criteria.searchColour != noSearchColour;
    // With neither test asked for, both filters below would be skipped and every loose piece would
    // count as found.
    if (!byShape && !byColour) return found;
    const Colour colour = Colour(criteria.searchColour);
    for (std::int32_t p = 0; p < model.total; ++p) {
        if (p == modelPiece || hasLinks(model.pieces, p)) continue;
        if (byShape && !passesShapeTest(model.pieces[p], criteria.sideCode)) continue;
        if (byColour && !passesColourTest(model, p, colour, criteria.tolerance)) continue;
        found.push_back(p);
    }
    return found;
}

void gatherIntoContainer(AppContext& app, const std::vector<std::int32_t>& found,
                         std::int32_t target) {
    PuzzleModel& model = *app.model;
    TForm5& manager = *app.form5;
    selectFound(model, found);
    for (TableWindow* table : std::array<TableWindow*, 2>{app.form2, app.form3}) {
        if (table->selectedCount == 0) continue;
        table->MoveSelectionToContainer(target);
        manager.RebuildBrowseOrder(target);
    }
    const std::int16_t before = manager.containers[target].count;
    if (gatherSelectedMembers(model, target) > 0) manager.showCount(target);
    if (manager.containers[target].count != before) manager.RebuildBrowseOrder(target);
    unselectMembers(model, target);
}

} // namespace tasselio
