// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "GamePlay.h"

#include <algorithm>
#include <type_traits>

namespace tasselio {
namespace {

// The binding names the fields in declared order and by reference, so the same walk reads on
// capture and writes on restore.
template <class Part, class F> void walkTable(Part& t, F& f) {
    auto& [pieceCount, pieces, selectedCount, selection, candidates, candidateCount] = t;
    f(pieceCount), f(pieces), f(selectedCount), f(selection), f(candidates), f(candidateCount);
}

template <class Part, class F> void walkContainer(Part& c, F& f) {
    auto& [count, members, browseOrder, cursor] = c;
    f(count), f(members), f(browseOrder), f(cursor);
}

template <class Part, class F> void walkModes(Part& m, F& f) {
    auto& [groupSelection, joined] = m;
    f(groupSelection), f(joined);
}

// Every part of the game but the pieces, in a fixed order.
template <class G, class F> void walkGame(G& game, F f) {
    using ContainerPart =
        std::conditional_t<std::is_const_v<G>, const ContainerPlay, ContainerPlay>;
    for (auto& table : game.tables)
        walkTable(table, f);
    // The cast narrows a Container to its ContainerPlay base, which keeps inUse and note out of
    // the state.
    for (auto& container : game.containers)
        walkContainer(static_cast<ContainerPart&>(container), f);
    walkModes(game.modes, f);
}

// Sorts the walked fields into two kinds: integers go to values, everything else to lists.
template <class T> constexpr bool isList = !std::is_integral_v<std::remove_cvref_t<T>>;

const std::vector<PieceIndex>& entriesOf(const IndexList& list) {
    return list.values;
}
// Narrows to 16 bits, which piece indices below maxPieces (5000) fit.
std::vector<PieceIndex> entriesOf(const std::vector<std::int32_t>& list) {
    return {list.begin(), list.end()};
}
void assignEntries(IndexList& list, const std::vector<PieceIndex>& entries) {
    list.values = entries;
}
void assignEntries(std::vector<std::int32_t>& list, const std::vector<PieceIndex>& entries) {
    list.assign(entries.begin(), entries.end());
}

// The table a piece of this place lies on, or -1 for a container.
std::int32_t tableOfPlace(std::uint8_t place) {
    // The main table's place 1 gives table 0, the support table's place 2 gives table 1.
    return place == placeMainTable || place == placeSupportTable ? place - placeMainTable : -1;
}

} // namespace

// Takes the first pieceCount pieces, then the other fields in walk order; pieceCount may not
// exceed maxPieces.
PlayState capturePlay(const Game& game, std::int32_t pieceCount, const TableScrolls& scroll) {
    PlayState s;
    s.pieces.reserve(std::size_t(pieceCount));
    for (std::int32_t p = 0; p < pieceCount; ++p) {
        // Copies only the PiecePlay base; the drawing cache sits in a unique_ptr, which cannot be
        // copied.
        PiecePlay piece = game.pieces[std::size_t(p)];
        if (const std::int32_t t = tableOfPlace(piece.place); t >= 0) {
            // A piece at client x 40 on a table scrolled by 300 is held as 340; restored at scroll
            // 100, it lies at 240.
            piece.x += scroll[std::size_t(t)].x;
            piece.y += scroll[std::size_t(t)].y;
        }
        s.pieces.push_back(std::move(piece));
    }
    walkGame(game, [&s](const auto& field) {
        if constexpr (isList<decltype(field)>)
            s.lists.push_back(entriesOf(field));
        else
            s.values.push_back(std::int32_t(field));
    });
    return s;
}

// The state must come from capturePlay, as sizes go unchecked here. Pieces past the end of
// s.pieces stay as they are.
void restorePlay(Game& game, const PlayState& s, const TableScrolls& scroll) {
    for (std::size_t p = 0; p < s.pieces.size(); ++p) {
        PieceRecord& piece = game.pieces[p];
        static_cast<PiecePlay&>(piece) = s.pieces[p];
        if (const std::int32_t t = tableOfPlace(piece.place); t >= 0) {
            piece.x -= scroll[std::size_t(t)].x;
            piece.y -= scroll[std::size_t(t)].y;
        }
        // The saved pixels were taken where the piece lay before, so they no longer match what is
        // under it.
        piece.backgroundCache.reset();
        piece.cacheComplete = 0;
    }
    // Each counter advances only on fields of its own kind, in the order capturePlay stored them:
    // 26 lists and 28 values in all.
    std::size_t list = 0, value = 0;
    walkGame(game, [&](auto& field) {
        if constexpr (isList<decltype(field)>)
            assignEntries(field, s.lists[list++]);
        else
            field = std::remove_reference_t<decltype(field)>(s.values[value++]);
    });
    // The piece a container shows is browsed outside the history: one the
    // player reached since may lie beyond the members a move takes back.
    for (Container& c : game.containers)
        c.cursor = std::clamp(c.cursor, 0, std::max(0, std::int32_t(c.browseOrder.size()) - 1));
}

} // namespace tasselio
