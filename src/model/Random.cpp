// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A 64-bit linear congruential generator whose high bits give 31-bit values.
#include "Random.h"

namespace tasselio {

void seedRandom(RandomSource& random, std::time_t now) {
    random.state = RandomSource::defaultSeed ^ std::uint64_t(now);
}

std::int32_t randomBelow(RandomSource& random, std::int32_t n) {
    if (n == 0) return 0;
    random.state = random.state * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto value = std::int32_t(random.state >> 33); // 31 bits, never negative
    return value % n;
}

} // namespace tasselio
