// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Draws every edge shape, both ways round, in all four turns and both looks at
// three piece sizes, plus a small solved puzzle, into one picture for judging
// the shapes by eye. Usage: piecesheet OUT.png   (or OUT.bmp)
#include "model/PuzzleModel.h"
#include "platform/BitmapView.h"
#include "platform/raster/Canvas.h"
#include "render/EdgeTemplates.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <array>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

namespace tasselio {
namespace {

constexpr std::array<std::int16_t, 3> sheetSizeUnits = {8, 15, 20};
constexpr int gap = 6, labelWidth = 48, columnsPerShape = 16; // 2 signs x 4 turns x 2 looks
constexpr int puzzleSide = 4;
constexpr std::int16_t puzzleSizeUnit = 15;

// A colourful picture with a checker on it, so turns and cuts are easy to see.
Colour pictureColour(int x, int y, int width, int height) {
    const bool light = ((x / 12) + (y / 12)) % 2 == 0;
    return rgb(std::uint8_t(255 * x / std::max(width - 1, 1)),
               std::uint8_t(255 * y / std::max(height - 1, 1)), light ? 230 : 90);
}

// Sets the size, the piece grid and a fresh picture with its scratch bitmaps.
void preparePuzzle(PuzzleModel& m, std::int16_t u, std::int16_t columns, std::int16_t rows) {
    m.setPieceSizeUnit(u);
    m.nx = columns;
    m.ny = rows;
    m.total = std::int16_t(columns * rows);
    const int w = m.pieceSize * columns, h = m.pieceSize * rows;
    m.puzzlePicture = std::make_unique<Bitmap>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            m.puzzlePicture->setPixel(x, y, pictureColour(x, y, w, h));
    m.createPuzzleBitmaps(displayPixelFormat);
}

void drawPiece(PuzzleModel& m, Bitmap& sheet, int i, bool selected, int x, int y) {
    buildPieceMask(m, i);
    selected ? buildSelectedPieceImage(m, i) : buildPieceImage(m, i);
    drawPieceMasked(m, sheet, x, y);
}

int sectionHeight(std::int16_t u) {
    return edgeShapeCount * (6 * u + gap) + gap;
}

// One row per shape: the shape on the stored top and right sides of an inner
// piece, with the tab out (+k) and in (-k), turned 0..3, normal and selected.
void drawShapeSection(PuzzleModel& m, Bitmap& sheet, std::int16_t u, int top) {
    constexpr std::int16_t grid = 5;
    preparePuzzle(m, u, grid, grid);
    const int step = 6 * u + gap;
    for (int k = 1; k <= edgeShapeCount; ++k) {
        const int i =
            grid + 1 + (k % 3) * grid + k % 3; // an inner piece: its cell lies in the picture
        int column = 0;
        for (int sign : {1, -1})
            for (std::uint8_t turn = 0; turn < 4; ++turn)
                for (bool selected : {false, true}) {
                    const auto code = std::int8_t(sign * k);
                    m.pieces[i].edges = {0, code, code, 0};
                    m.pieces[i].rotation = turn;
                    drawPiece(m, sheet, i, selected, labelWidth + column++ * step,
                              top + gap + (k - 1) * step);
                }
    }
}

// Border codes zero; each inner side gets the next shape of a shuffled round of
// all nineteen, tab pointing either way.
void cutSolvedPuzzle(PuzzleModel& m) {
    std::mt19937 random(7);
    std::vector<int> round;
    auto next = [&] {
        if (round.empty()) {
            for (int k = 1; k <= edgeShapeCount; ++k)
                round.push_back(k);
            std::shuffle(round.begin(), round.end(), random);
        }
        const int k = round.back();
        round.pop_back();
        return std::int8_t(random() % 2 ? k : -k);
    };
    for (int i = 0; i < m.total; ++i)
        m.pieces[i] = {};
    for (int r = 0; r < puzzleSide; ++r)
        for (int c = 0; c < puzzleSide; ++c) {
            auto& piece = m.pieces[r * puzzleSide + c].edges;
            if (c + 1 < puzzleSide) {
                piece[sideRight] = next();
                m.pieces[r * puzzleSide + c + 1].edges[sideLeft] = std::int8_t(-piece[sideRight]);
            }
            if (r + 1 < puzzleSide) {
                piece[sideBottom] = next();
                m.pieces[(r + 1) * puzzleSide + c].edges[sideTop] = std::int8_t(-piece[sideBottom]);
            }
        }
}

// The solved puzzle laid together, and the same pulled apart a little.
void drawSolvedPuzzle(PuzzleModel& m, Bitmap& sheet, int left, int top) {
    preparePuzzle(m, puzzleSizeUnit, puzzleSide, puzzleSide);
    cutSolvedPuzzle(m);
    const int u = m.sizeUnit, width = 4 * u * puzzleSide + 2 * u;
    for (int spread : {0, u / 2}) {
        for (int i = 0; i < m.total; ++i)
            drawPiece(m, sheet, i, false, left + (4 * u + spread) * (i % puzzleSide),
                      top + (4 * u + spread) * (i / puzzleSide));
        left += width + 2 * gap + spread * puzzleSide;
    }
}

void label(QImage& image, int x, int y, const QString& text) {
    QPainter p(&image);
    p.setPen(Qt::black);
    p.drawText(x, y, text);
}

} // namespace
} // namespace tasselio

int main(int argc, char** argv) {
    using namespace tasselio;
    if (argc != 2) {
        std::fprintf(stderr, "usage: piecesheet OUT.png\n");
        return 2;
    }
    // Fonts for the labels; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    auto m = std::make_unique<PuzzleModel>();
    TemplateFailure failure;
    if (!loadEdgeTemplates(*m, &failure)) {
        std::fprintf(stderr, "piecesheet: %s: %s\n", failure.picture.c_str(),
                     failure.reason.c_str());
        return 1;
    }
    m->invertedColours = 1;
    m->screening = 1;
    m->screeningColour = rgb(255, 0, 0);

    const int shapesWidth = labelWidth + columnsPerShape * (6 * sheetSizeUnits.back() + gap);
    const int puzzleWidth =
        2 * (4 * puzzleSizeUnit * (puzzleSide + 1) + 2 * puzzleSizeUnit) + 6 * gap;
    int height = 0;
    for (std::int16_t u : sheetSizeUnits)
        height += sectionHeight(u) + 2 * gap;
    Bitmap sheet(shapesWidth + puzzleWidth, height);
    fillBitmap(sheet, clWhite);

    int top = 0;
    std::vector<std::pair<std::int16_t, int>> sections;
    for (std::int16_t u : sheetSizeUnits) {
        drawShapeSection(*m, sheet, u, top);
        sections.emplace_back(u, top);
        top += sectionHeight(u) + 2 * gap;
    }
    drawSolvedPuzzle(*m, sheet, shapesWidth + gap, 2 * gap);

    QImage image = viewAsImage(sheet).copy();
    for (const auto& [u, sectionTop] : sections) {
        label(image, 4, sectionTop + gap + 12, QString("%1px").arg(4 * u));
        for (int k = 1; k <= edgeShapeCount; ++k)
            label(image, 4, sectionTop + gap + (k - 1) * (6 * u + gap) + 3 * u + 6,
                  QString("k=%1").arg(k));
    }
    if (!image.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "piecesheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
