// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Who lies in a container, on the game alone: entering loose, leaving, and
// the browse order and its shuffle.
#include "PlayFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <utility>

namespace tasselio {
namespace {

using Pieces = std::vector<PieceIndex>;

TEST(ContainerMembersTest, APieceEntersLooseAtTheEndWithThePlaceOfItsContainer) {
    struct Case {
        std::int32_t k;
        std::uint8_t place;
    } cases[] = {{0, 0}, {1, 3}, {3, 5}, {9, 11}};
    for (const Case& c : cases) {
        Play play;
        play.put(c.k == 0 ? 1 : 0, 5);
        play.put(c.k, 7);
        play.join(4, sideRight, 5);
        play.join(5, sideBottom, 10);
        addToContainer(*play.m, c.k, 5);
        const Container& container = play.container(c.k);
        EXPECT_EQ(container.members.values, (Pieces{7, 5})) << c.k;
        EXPECT_EQ(container.count, 2);
        EXPECT_EQ(play.piece(5).place, c.place);
        // No link is left on either side of the ones it had.
        EXPECT_EQ(play.piece(5).links, (std::array<std::int16_t, 4>{-1, -1, -1, -1}));
        EXPECT_EQ(play.piece(4).links[sideRight], -1);
        EXPECT_EQ(play.piece(10).links[sideTop], -1);
        // Where it lay before is the caller's business.
        EXPECT_EQ(play.container(c.k == 0 ? 1 : 0).members.values, (Pieces{5}));
        // The browse order waits for the caller.
        EXPECT_EQ(container.browseOrder, (std::vector<std::int32_t>{7}));
    }
}

TEST(ContainerMembersTest, MembersLyingElsewhereLeaveTheirContainer) {
    Play play;
    for (std::int32_t p : {2, 4, 6, 8})
        play.put(3, p);
    play.piece(4).place = placeMainTable;
    play.piece(8).place = placeOfContainer(1);
    EXPECT_EQ(dropDepartedMembers(*play.m, 3), 2);
    EXPECT_EQ(play.container(3).members.values, (Pieces{2, 6}));
    EXPECT_EQ(play.container(3).count, 2);
}

TEST(ContainerMembersTest, RebuildingTakesTheMembersInEntryOrderFromTheFirst) {
    Play play;
    for (std::int32_t p : {5, 1, 3})
        play.put(0, p);
    Container& main = play.container(0);
    main.browseOrder = {3, 1, 5};
    main.cursor = 2;
    rebuildBrowseOrder(main);
    EXPECT_EQ(main.browseOrder, (std::vector<std::int32_t>{5, 1, 3}));
    EXPECT_EQ(main.cursor, 0);
}

// A pass of swaps: position i trades with randomBelow(count), from the first
// to the last position; an empty container draws nothing.
TEST(ContainerMembersTest, ShuffleIsOnePassOfRandomSwapsFromTheGivenGenerator) {
    for (std::int32_t count : {0, 1, 20}) {
        Play play;
        for (std::int32_t p = 0; p < count; ++p)
            play.put(0, p);
        seedRandom(play.m->random, 1234);
        RandomSource replay = play.m->random;
        shuffleBrowseOrder(play.container(0), play.m->random);
        std::vector<std::int32_t> expected(static_cast<std::size_t>(count));
        std::iota(expected.begin(), expected.end(), 0);
        for (std::int32_t i = 0; i < count; ++i)
            std::swap(expected[std::size_t(i)], expected[std::size_t(randomBelow(replay, count))]);
        EXPECT_EQ(play.container(0).browseOrder, expected) << count;
        EXPECT_EQ(play.m->random.state, replay.state) << "one draw per position";
    }
}

} // namespace
} // namespace tasselio
