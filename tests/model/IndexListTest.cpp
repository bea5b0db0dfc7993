// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The piece-index list: first, append, remove of the first occurrence, clear.
#include "model/IndexList.h"

#include <gtest/gtest.h>

#include <vector>

namespace tasselio {
namespace {

// Checks the list functions through their return values and, where order matters, the stored
// values. The helper builds its lists with listAppend, so those tests rest on append keeping the
// order given.
IndexList listOf(std::initializer_list<PieceIndex> values) {
    IndexList list;
    for (auto v : values)
        listAppend(list, v);
    return list;
}

TEST(IndexList, FirstOfEmptyIsMinusOneThenTheFirstAppended) {
    IndexList list;
    EXPECT_EQ(listFirst(list), -1);
    listAppend(list, 7);
    listAppend(list, 3);
    EXPECT_EQ(listFirst(list), 7);
    EXPECT_EQ(list.values, (std::vector<PieceIndex>{7, 3}));
}

TEST(IndexList, RemoveTakesOnlyTheFirstOccurrence) {
    IndexList list = listOf({5, 9, 5});
    // The two 5s show which one goes: {5, 9, 5} becomes {9, 5}, not {5, 9}. The return value is 1
    // when something was removed and 0 when the value is absent.
    EXPECT_EQ(listRemove(list, 5), 1);
    EXPECT_EQ(list.values, (std::vector<PieceIndex>{9, 5}));
    EXPECT_EQ(listRemove(list, 5), 1);
    EXPECT_EQ(list.values, (std::vector<PieceIndex>{9}));
    EXPECT_EQ(listRemove(list, 5), 0);
    EXPECT_EQ(list.values, (std::vector<PieceIndex>{9}));
}

TEST(IndexList, RemovingTheHeadMakesTheSecondTheHead) {
    IndexList list = listOf({1, 2, 3});
    EXPECT_EQ(listRemove(list, 1), 1);
    EXPECT_EQ(listFirst(list), 2);
    IndexList single = listOf({4});
    EXPECT_EQ(listRemove(single, 4), 1);
    EXPECT_EQ(listFirst(single), -1);
}

TEST(IndexList, ContainsAndClear) {
    // Here -1 is a stored value like the others, although listFirst also returns -1 for an empty
    // list.
    IndexList list = listOf({0, 4999, -1});
    EXPECT_EQ(listContains(list, 4999), 1);
    EXPECT_EQ(listContains(list, -1), 1);
    EXPECT_EQ(listContains(list, 12), 0);
    listClear(list);
    EXPECT_EQ(listFirst(list), -1);
    EXPECT_EQ(listContains(list, 0), 0);
    listClear(list); // clearing an empty list does nothing
    EXPECT_TRUE(list.values.empty());
}

} // namespace
} // namespace tasselio
