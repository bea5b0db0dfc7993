// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "model/GamePlay.h"

#include <gtest/gtest.h>

#include <memory>

namespace tasselio {
namespace {

constexpr std::int32_t pieceCount = 6;

std::unique_ptr<Game> smallGame() {
    auto game = std::make_unique<Game>();
    for (std::int32_t p = 0; p < pieceCount; ++p) {
        PieceRecord& piece = game->pieces[std::size_t(p)];
        piece.place = std::uint8_t(p % 3);
        piece.x = 10 * p;
        piece.y = 5 * p;
    }
    return game;
}

// A move that touches every part of the game.
void play(Game& game) {
    game.pieces[1].rotation = 3;
    game.pieces[1].links[sideRight] = 4;
    listAppend(game.pieces[4].coverList, 1);
    game.pieces[4].coverCount = 1;
    game.pieces[2].selected = 1;
    TablePlay& support = game.tables[1];
    listAppend(support.tablePieces, 2);
    support.tablePieceCount = 1;
    listAppend(support.selectionList, 2);
    support.selectedCount = 1;
    listAppend(support.joinCandidates, 5);
    support.joinCandidateCount = 1;
    ContainerPlay& container = game.containers[3];
    listAppend(container.members, 0);
    container.count = 1;
    container.browseOrder = {0};
    container.cursor = 1;
    game.modes = {1, 2};
}

TEST(GamePlayTest, UndoOfAMoveBringsBackEveryPartOfTheGame) {
    std::unique_ptr<Game> game = smallGame();
    const TableScrolls scroll{{{30, 40}, {7, 9}}};
    const PlayState before = capturePlay(*game, pieceCount, scroll);
    play(*game);
    const PlayState after = capturePlay(*game, pieceCount, scroll);
    ASSERT_NE(before, after);

    UndoHistory history;
    ASSERT_TRUE(history.record(before, after));
    PlayState state = after;
    ASSERT_TRUE(history.undo(state));
    restorePlay(*game, state, scroll);
    EXPECT_EQ(capturePlay(*game, pieceCount, scroll), before);
    EXPECT_EQ(game->tables[1], TablePlay{});
    EXPECT_EQ(static_cast<ContainerPlay&>(game->containers[3]), ContainerPlay{});
    EXPECT_EQ(game->modes, PlayModes{});
}

// Pieces on a table are held at their place on the whole table: a scroll
// between the move and its undo leaves them where they lay on the table.
TEST(GamePlayTest, ScrollingBetweenCaptureAndRestoreKeepsTablePositions) {
    std::unique_ptr<Game> game = smallGame();
    const PlayState state = capturePlay(*game, pieceCount, {{{0, 0}, {0, 0}}});
    restorePlay(*game, state, {{{100, 50}, {20, 10}}});
    EXPECT_EQ(game->pieces[0].x, 0);   // in the main container: no view
    EXPECT_EQ(game->pieces[1].x, -90); // main table, scrolled 100 across
    EXPECT_EQ(game->pieces[1].y, -45);
    EXPECT_EQ(game->pieces[2].x, 0); // support table, scrolled 20 across
    EXPECT_EQ(game->pieces[2].y, 0);
}

// What the player keeps in a container apart from play stays as it is.
TEST(GamePlayTest, RestoreLeavesNotesAndListingAndDropsDrawingSaves) {
    std::unique_ptr<Game> game = smallGame();
    const PlayState state = capturePlay(*game, pieceCount, {});
    game->containers[2].note = "bordi";
    game->containers[2].inUse = 1;
    game->pieces[1].backgroundCache = std::make_unique<Bitmap>();
    game->pieces[1].cacheComplete = 1;
    restorePlay(*game, state, {});
    EXPECT_EQ(game->containers[2].note, "bordi");
    EXPECT_EQ(game->containers[2].inUse, 1);
    EXPECT_EQ(game->pieces[1].backgroundCache, nullptr);
    EXPECT_EQ(game->pieces[1].cacheComplete, 0);
}

// The piece a container shows is browsed outside the history, so a state
// put back may name an entry beyond its browse order: the last one shows.
TEST(GamePlayTest, ACursorBeyondTheBrowseOrderComesBackOntoItsLastEntry) {
    std::unique_ptr<Game> game = smallGame();
    game->containers[1].browseOrder = {0, 3};
    game->containers[1].cursor = 5;
    restorePlay(*game, capturePlay(*game, pieceCount, {}), {});
    EXPECT_EQ(game->containers[1].cursor, 1);
}

} // namespace
} // namespace tasselio
