// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Masks built from the templates shrunk once per size equal masks built by
// stretching every template straight into the mask, and the shrunk copies
// follow changes of the size unit and of the stretch mode.
#include "model/PuzzleModel.h"
#include "platform/raster/Canvas.h"
#include "render/EdgeTemplates.h"
#include "render/PieceMask.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace tasselio {
namespace {

// The mask as the stretched copies make it, side by side with the template cells.
Bitmap stretchedMask(const PuzzleModel& m, const std::array<std::int8_t, 4>& edges,
                     std::uint8_t rotation) {
    const std::int32_t u = m.sizeUnit;
    Bitmap mask(6 * u, 6 * u);
    // copyRect shrinks by the rule set on the target's canvas, so the reference mask takes over
    // the rule of the mask under test.
    mask.canvas.stretchMode = m.pieceMask.canvas.stretchMode;
    // The body comes first, while the canvas still has its initial copy mode: it is black except
    // at the corners, and the strips below only add white to it.
    copyRect(mask, mask.bounds(), m.bodyTemplate, m.bodyTemplate.bounds());
    const auto shown = shownEdges(edges, rotation); // right, top, left, bottom
    auto across = [](Rect r) { return Rect{r.right, r.top, r.left, r.bottom}; };
    auto down = [](Rect r) { return Rect{r.left, r.bottom, r.right, r.top}; };
    struct Strip {
        Rect target;
        bool vertical;
        bool mirrorWhenSolid;
    };
    // Strips of 2u by 4u over the sides of the body, in the order of shownEdges. With u = 10 the
    // right one spans x 40 to 60 and y 10 to 50. Neighbouring strips overlap in a u by u square,
    // where their order does not matter because neither can take white away.
    const Strip strips[4] = {{{4 * u, u, 6 * u, 5 * u}, true, false},
                             {{u, 0, 5 * u, 2 * u}, false, true},
                             {{0, u, 2 * u, 5 * u}, true, true},
                             {{u, 4 * u, 5 * u, 6 * u}, false, false}};
    for (int side = 0; side < 4; ++side) {
        const std::int8_t code = shown[side];
        const bool solid = code >= 0;
        const Strip& s = strips[side];
        const Rect cell =
            s.vertical ? verticalCell(std::abs(code)) : horizontalCell(std::abs(code));
        // Vertical cells have their black half on the left. A solid left side needs it towards the
        // body, so the cell is mirrored; a hollow left side takes the cell as it lies, because
        // MergePaint inverts it.
        const bool mirror = solid == s.mirrorWhenSolid;
        const Rect source = !mirror ? cell : s.vertical ? across(cell) : down(cell);
        mask.canvas.copyMode = solid ? CopyMode::SourcePaint : CopyMode::MergePaint;
        copyRect(mask, s.target, s.vertical ? m.verticalEdgeTemplates : m.horizontalEdgeTemplates,
                 source);
    }
    return mask;
}

bool sameMask(const Bitmap& a, const Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (std::int32_t y = 0; y < a.height(); ++y)
        for (std::int32_t x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

TEST(MaskCache, EveryCodeAtEverySizeMatchesTheStretchedMask) {
    auto m = std::make_unique<PuzzleModel>();
    ASSERT_TRUE(loadEdgeTemplates(*m));
    for (auto mode : {StretchMode::BlackOnWhite, StretchMode::ColorOnColor})
        for (std::int16_t u = 8; u <= 20; ++u) {
            // One model goes through all sizes and both modes, so shrunk copies kept from the
            // previous size would show up as a difference.
            m->setPieceSizeUnit(u);
            m->pieceMask.canvas.stretchMode = mode;
            for (int k = 0; k <= 19; ++k)
                for (int sign : {1, -1}) {
                    const auto c = std::int8_t(sign * k);
                    // For k = 15 and sign -1 the edges are -15, 15, 2 and -18, so one mask mixes
                    // solid and hollow sides of several shapes.
                    const std::array<std::int8_t, 4> edges{c, std::int8_t(-c),
                                                           std::int8_t((k + 7) % 20),
                                                           std::int8_t(-((k + 3) % 20))};
                    for (std::uint8_t rotation = 0; rotation < 4; ++rotation) {
                        buildMaskForEdges(*m, edges, rotation);
                        ASSERT_TRUE(sameMask(m->pieceMask, stretchedMask(*m, edges, rotation)))
                            << "u " << u << " code " << int(c) << " rotation " << int(rotation)
                            << " mode " << int(mode);
                    }
                }
        }
}

TEST(MaskCache, FollowsTheStretchModeOfTheMask) {
    auto m = std::make_unique<PuzzleModel>();
    ASSERT_TRUE(loadEdgeTemplates(*m));
    m->setPieceSizeUnit(9);
    const std::array<std::int8_t, 4> edges{3, -8, 11, -2};
    buildMaskForEdges(*m, edges, 0);
    const Bitmap blackWins = m->pieceMask;
    m->pieceMask.canvas.stretchMode = StretchMode::ColorOnColor;
    buildMaskForEdges(*m, edges, 0);
    // The two modes must differ for these edges: otherwise the next check would also pass with
    // copies left over from the first mode, as u stays 9.
    EXPECT_FALSE(sameMask(blackWins, m->pieceMask));
    EXPECT_TRUE(sameMask(m->pieceMask, stretchedMask(*m, edges, 0)));
}

} // namespace
} // namespace tasselio
