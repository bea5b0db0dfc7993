// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The program's one pseudo-random generator. Generation seeds it from the
// clock in whole seconds, so two generations started in the same second draw
// the same puzzle; a run that only opens saved puzzles keeps the default seed.
#pragma once

#include <cstdint>
#include <ctime>

namespace tasselio {

struct RandomSource {
    static constexpr std::uint64_t defaultSeed = 0x853C49E6748FEA9BULL;
    std::uint64_t state = defaultSeed;
};

void seedRandom(RandomSource& random, std::time_t now = std::time(nullptr));
// 0 for n == 0 without drawing; otherwise the next 31-bit value modulo n.
std::int32_t randomBelow(RandomSource& random, std::int32_t n);

} // namespace tasselio
