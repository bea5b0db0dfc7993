// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The undo history on a crowded table: what recording a move costs and the
// memory a hundred moves hold. Each move is a drag: one piece raised to the
// top of the table's 5000, moved, joined, and the covers of its neighbours
// changed.
#include "model/UndoHistory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace tasselio {
namespace {

constexpr std::int32_t pieceCount = 5000;

PlayState crowdedTable() {
    PlayState s;
    s.pieces.resize(pieceCount);
    s.lists.resize(2 + 2 + 2 * 10);
    s.values.assign(14, 0);
    for (std::int32_t p = 0; p < pieceCount; ++p) {
        PiecePlay& piece = s.pieces[std::size_t(p)];
        piece.x = p * 7 % 3000;
        piece.y = p * 13 % 2000;
        piece.place = placeMainTable;
        s.lists[0].push_back(PieceIndex(p));
        for (std::int32_t c = 1; c <= 3; ++c)
            piece.coverList.values.push_back(PieceIndex((p + c * 17) % pieceCount));
    }
    return s;
}

PlayState drag(PlayState s, std::mt19937& random) {
    const auto p = PieceIndex(random() % pieceCount);
    auto& order = s.lists[0];
    order.erase(std::find(order.begin(), order.end(), p));
    order.push_back(p);
    s.pieces[std::size_t(p)].x += 40;
    s.pieces[std::size_t(p)].links[0] = PieceIndex((p + 1) % pieceCount);
    for (std::int32_t n = 1; n <= 4; ++n) {
        auto& covers = s.pieces[std::size_t((p + n) % pieceCount)].coverList.values;
        covers.erase(std::remove(covers.begin(), covers.end(), p), covers.end());
        covers.push_back(p);
    }
    ++s.values[0];
    return s;
}

void BM_RecordDrag(benchmark::State& state) {
    std::mt19937 random(1);
    UndoHistory history;
    PlayState before = crowdedTable();
    for (auto _ : state) {
        state.PauseTiming();
        PlayState after = drag(before, random);
        state.ResumeTiming();
        history.record(before, after);
        state.PauseTiming();
        // The next drag starts where this one ended, so the history is one chain of moves. Only
        // record is timed.
        before = std::move(after);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordDrag)->Unit(benchmark::kMicrosecond);

void BM_HundredDragsHeld(benchmark::State& state) {
    std::mt19937 random(2);
    UndoHistory history;
    for (auto _ : state) {
        history.clear();
        PlayState now = crowdedTable();
        for (std::size_t k = 0; k < UndoHistory::defaultLimit; ++k) {
            PlayState next = drag(now, random);
            history.record(now, next);
            now = std::move(next);
        }
    }
    state.counters["bytes_held"] = double(history.bytesHeld());
    state.counters["state_bytes"] =
        double(pieceCount * (sizeof(PiecePlay) + 3 * sizeof(PieceIndex)));
}
BENCHMARK(BM_HundredDragsHeld)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace tasselio
