// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The overview picture of one table: every piece at its place on the whole
// table, shrunk by the overview's scale, in full definition (the piece with
// its outline and look) or medium definition (the body square only).
#pragma once

#include "platform/raster/Bitmap.h"

#include <cstdint>
#include <vector>

namespace tasselio {

struct PuzzleModel;

enum OverviewDefinition : std::int16_t { mediumDefinition = 2, fullDefinition = 3 };

struct OverviewPieces {
    const std::vector<std::int32_t>& order; // the table's pieces in drawing order
    // Added to a piece's x, y: its place on the whole table.
    std::int32_t scrollX = 0, scrollY = 0;
    // The main table rounds the boxes of full definition to the nearest
    // pixel, the support table truncates them.
    bool roundBoxes = true;
};

// Fills picture with the table colour and draws the pieces over it; scale is
// table pixels per overview pixel and box the size of a piece box there.
void renderOverview(PuzzleModel& model, Bitmap& picture, const OverviewPieces& pieces,
                    OverviewDefinition definition, float scale, float box);

} // namespace tasselio
