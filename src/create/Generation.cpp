// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Generation of a new puzzle's pieces: one pass over the grid in index order,
// each inner side cut once and its code negated for the neighbour that meets
// it, every piece turned at random and put into the main container.
#include "create/Generation.h"

#include "containers/TForm5.h"
#include "model/PuzzleModel.h"
#include "platform/WaitCursor.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm8.h"

#include <QApplication>
#include <QScreen>

#include <QCoreApplication>
#include <algorithm>

namespace tasselio {
namespace {

constexpr const char* creatingPuzzle =
    QT_TRANSLATE_NOOP("tasselio::TAutocomposizione", "Tasselio sta creando il puzzle!");

// A side shape with its tab turned to either piece: the sign is drawn first.
std::int32_t randomEdgeCode(RandomSource& random) {
    const std::int32_t sign = 2 * randomBelow(random, 2) - 1;
    return sign * (randomBelow(random, edgeShapeCount) + 1);
}

// The pieces side by side, or the whole screen when they cover less.
void prepareTable(TableWindow& table, const PuzzleModel& m, const QSize& screen,
                  std::int32_t readyForPress) {
    table.readyForPress = readyForPress;
    table.setExtent(std::max(m.nx * std::int32_t(m.sizeUnit6), screen.width()),
                    std::max(m.ny * std::int32_t(m.sizeUnit6), screen.height()));
    table.tablePieceCount = 0;
    table.TableCaption();
}

void cutPieces(AppContext& app, PuzzleModel& m) {
    const std::int32_t nx = m.nx, ny = m.ny;
    for (std::int32_t i = 0; i < m.total; ++i) {
        const std::int32_t row = i / nx, column = i % nx;
        std::int32_t top = 0, bottom = 0, left = 0, right = 0;
        if (row == 0)
            bottom = randomEdgeCode(m.random);
        else if (row == ny - 1)
            top = -m.pieces[i - nx].edges[sideBottom];
        else {
            top = -m.pieces[i - nx].edges[sideBottom];
            bottom = randomEdgeCode(m.random);
        }
        if (column == 0)
            right = randomEdgeCode(m.random);
        else if (column == nx - 1)
            left = -m.pieces[i - 1].edges[sideRight];
        else {
            left = -m.pieces[i - 1].edges[sideRight];
            right = randomEdgeCode(m.random);
        }
        const std::int32_t rotation = randomBelow(m.random, 4);
        initPieceRecord(app, i, left, top, right, bottom, rotation, 0, 0, placeMainContainer);
    }
}

} // namespace

void generatePuzzle(AppContext& app) {
    generatePuzzle(app, std::time(nullptr));
}

void generatePuzzle(AppContext& app, std::time_t seedTime) {
    PuzzleModel& m = *app.model;
    m.puzzleFilePath.clear();
    m.invertedColours = 1;
    m.screening = 1;
    m.screeningColour = clWhite;
    app.form8->startClock();
    m.elapsedBase = 0;
    const WaitCursor hourglass;
    app.form8->setPanelText(
        0, QCoreApplication::translate("tasselio::TAutocomposizione", creatingPuzzle));
    app.form8->repaintNow();

    m.pieceBox = {0, 0, m.sizeUnit6, m.sizeUnit6};
    m.createPuzzleBitmaps(displayPixelFormat);
    m.total = std::int16_t(m.nx * m.ny);
    const QSize screen = QApplication::primaryScreen()->geometry().size();
    prepareTable(*app.form2, m, screen, 1);
    prepareTable(*app.form3, m, screen, 0);

    seedRandom(m.random, seedTime);
    cutPieces(app, m);
    app.form5->RebuildBrowseOrder(0);
    app.form5->ShuffleBrowseOrder(0);

    app.form8->setPanelText(0, QString());
    app.form8->showProgress(); // the clock started before there were pieces to count
}

void initPieceRecord(AppContext& app, std::int32_t i, std::int32_t left, std::int32_t top,
                     std::int32_t right, std::int32_t bottom, std::int32_t rotation, std::int32_t x,
                     std::int32_t y, std::int32_t place) {
    PieceRecord& piece = app.model->pieces[i];
    piece.edges = {std::int8_t(left), std::int8_t(top), std::int8_t(right), std::int8_t(bottom)};
    piece.rotation = std::uint8_t(rotation);
    piece.links = {-1, -1, -1, -1};
    piece.x = x;
    piece.y = y;
    piece.coverCount = 0;
    piece.cacheComplete = 0;
    piece.cachedRect = {};
    piece.selected = 0;
    piece.place = std::uint8_t(place);
    app.form5->AddToContainer(0, i);
}

} // namespace tasselio
