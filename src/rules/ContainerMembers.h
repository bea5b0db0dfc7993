// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Who lies in a container: its members in the order they entered, their
// count, and the order in which the manager shows them.
#pragma once

#include "model/PuzzleModel.h"

#include <cstdint>

namespace tasselio {

// The place code of a piece in container k.
std::uint8_t placeOfMember(std::int32_t k);
// p enters container k loose: a link left behind would let a group on a
// table reach into the container. The browse order waits for the caller.
void addToContainer(PuzzleModel& m, std::int32_t k, std::int32_t p);
// The members of k that now lie elsewhere leave it; returns how many.
std::int32_t dropDepartedMembers(PuzzleModel& m, std::int32_t k);
// The browse order becomes the members in entry order, shown from the first.
void rebuildBrowseOrder(Container& container);
// A pass of random swaps, one per position: the same seed gives the same order.
void shuffleBrowseOrder(Container& container, RandomSource& random);

} // namespace tasselio
