// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The three template pictures every piece outline is made from, and where
// each edge shape sits on the two sheets.
#pragma once

#include "platform/raster/Rect.h"

#include <cstdint>
#include <string>

namespace tasselio {

struct PuzzleModel;

constexpr std::int32_t templateBoxSize = 120;   // piece box at piece size 80
constexpr std::int32_t templateCellAcross = 40; // edge cell, across the side
constexpr std::int32_t templateCellAlong = 80;  // edge cell, along the side

// Cell k (0 straight, 1..19 shapes) on the 200 x 320 sheet of vertical edges.
constexpr Rect verticalCell(std::int32_t k) {
    const std::int32_t x = templateCellAcross * (k % 5), y = templateCellAlong * (k / 5);
    return {x, y, x + templateCellAcross, y + templateCellAlong};
}
// Cell k on the 320 x 200 sheet of horizontal edges: the vertical sheet turned
// a quarter turn clockwise.
constexpr Rect horizontalCell(std::int32_t k) {
    const std::int32_t x = templateCellAlong * (3 - k / 5), y = templateCellAcross * (k % 5);
    return {x, y, x + templateCellAlong, y + templateCellAcross};
}

// The template picture that could not be used ("body", "vertical",
// "horizontal") and why: the Italian source of a text marked for
// translation in the context "tasselio::BmpReader".
struct TemplateFailure {
    std::string picture;
    std::string reason;
};

// Loads the body template and both edge sheets from the program's own
// pictures into the model. False, with the failure when asked, when a
// picture is unusable.
bool loadEdgeTemplates(PuzzleModel& model, TemplateFailure* failure = nullptr);

} // namespace tasselio
