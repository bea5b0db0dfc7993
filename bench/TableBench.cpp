// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Cost of the table window's work: a full paint of a 1920 x 1080 table under
// 5000 small pieces, one drag step of a large piece among 5000 at full size
// and zoomed out, a zoom step over the whole table, selecting all of them,
// laying 5000 pieces on a table one by one, and a mouse move through the
// real window, hovering and dragging.
#include "BenchSupport.h"
#include "app/Startup.h"
#include "model/PuzzleModel.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"
#include "tables/TForm2.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <memory>

namespace tasselio {
namespace {

constexpr int tableWidth = 1920, tableHeight = 1080;

// The program with a puzzle of 100 x 50 pieces of side 4u and the main table
// shown with a client area of 1920 x 1080.
class BenchProgram {
  public:
    explicit BenchProgram(std::int16_t u) {
        bench::ensureApplication();
        program = std::make_unique<Program>(
            Services{services, services, services, services, services, services}, QStringList{});
        program->state.showSplash = false;
        ok = program->createWindows();
        if (!ok) return;
        makePuzzle(u);
        TForm2& table = *program->app.form2;
        table.resize(tableWidth, tableHeight);
        table.setExtent(tableWidth, tableHeight);
        table.show();
        ok = table.canvas.width() == tableWidth && table.canvas.height() == tableHeight;
    }

    PuzzleModel& model() { return *program->app.model; }
    TForm2& table() { return *program->app.form2; }

    // Every piece at a random place of the client area, or as far again to
    // the right, out of sight, where only the lists and covers are kept.
    void placeAll(bool inSight = true) {
        PuzzleModel& m = model();
        const std::int32_t left = inSight ? 0 : tableWidth;
        for (std::int32_t p = 0; p < m.total; ++p) {
            m.pieces[p].x = left + randomBelow(m.random, tableWidth - m.sizeUnit6);
            m.pieces[p].y = randomBelow(m.random, tableHeight - m.sizeUnit6);
            table().PlacePieceOnTable(p, false, false);
        }
    }

    // Every piece at a random place of the table's whole extent.
    void spreadOverExtent() {
        PuzzleModel& m = model();
        TForm2& t = table();
        for (std::int32_t p = 0; p < m.total; ++p) {
            m.pieces[p].x = randomBelow(m.random, t.extentWidth - m.sizeUnit6);
            m.pieces[p].y = randomBelow(m.random, t.extentHeight - m.sizeUnit6);
            t.PlacePieceOnTable(p, false, false);
        }
    }

    void clearTable(std::int32_t extentWidth = tableWidth) {
        PuzzleModel& m = model();
        table().ResetTable();
        table().setExtent(extentWidth, tableHeight);
        for (std::int32_t p = 0; p < m.total; ++p) {
            listClear(m.pieces[p].coverList);
            m.pieces[p].backgroundCache.reset();
            m.pieces[p].cacheComplete = 0;
        }
    }

    bool ok = false;

  private:
    void makePuzzle(std::int16_t u) {
        PuzzleModel& m = model();
        m.setPieceSizeUnit(u);
        m.nx = 100;
        m.ny = 50;
        m.total = 5000;
        m.puzzlePicture = std::make_unique<Bitmap>(m.pieceSize * m.nx, m.pieceSize * m.ny);
        for (std::int32_t y = 0; y < m.puzzlePicture->height(); ++y) {
            Pixel* row = m.puzzlePicture->row(y);
            for (std::int32_t x = 0; x < m.puzzlePicture->width(); ++x)
                row[x] = pixelFromColour(rgb(std::uint8_t(x), std::uint8_t(y), 90));
        }
        m.createPuzzleBitmaps(displayPixelFormat);
        seedRandom(m.random, 7);
        for (std::int32_t i = 0; i < m.total; ++i) {
            PieceRecord& r = m.pieces[i];
            const std::int32_t row = i / m.nx, column = i % m.nx;
            auto code = [&] {
                return std::int8_t((randomBelow(m.random, 19) + 1) *
                                   (randomBelow(m.random, 2) ? 1 : -1));
            };
            r.edges[sideLeft] = column == 0 ? 0 : std::int8_t(-m.pieces[i - 1].edges[sideRight]);
            r.edges[sideTop] = row == 0 ? 0 : std::int8_t(-m.pieces[i - m.nx].edges[sideBottom]);
            r.edges[sideRight] = column == m.nx - 1 ? 0 : code();
            r.edges[sideBottom] = row == m.ny - 1 ? 0 : code();
            r.rotation = std::uint8_t(randomBelow(m.random, 4));
        }
        m.pictureLoaded = 1;
    }

    bench::QuietServices services;
    std::unique_ptr<Program> program;
};

void BM_PaintTable(benchmark::State& state) {
    BenchProgram bench(8);
    if (!bench.ok) return state.SkipWithError("no program");
    bench.placeAll();
    const bool freshSaves = state.range(0) != 0;
    PuzzleModel& m = bench.model();
    for (auto _ : state) {
        if (freshSaves) {
            state.PauseTiming();
            for (std::int32_t p = 0; p < m.total; ++p) {
                m.pieces[p].backgroundCache.reset();
                m.pieces[p].cacheComplete = 0;
            }
            state.ResumeTiming();
        }
        bench.table().repaintTable();
        benchmark::DoNotOptimize(bench.table().canvas.data());
    }
}
BENCHMARK(BM_PaintTable)->ArgName("freshSaves")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One zoom step of a 1920 x 1080 view over a table of 5000 pieces of 32
// pixels (4800 x 2400), through to the paint of the viewport: between two
// zooms that both show the whole table only the screen is scaled again;
// from 50 % new area of the table comes into view and is painted.
void BM_ZoomStep(benchmark::State& state) {
    BenchProgram bench(8);
    if (!bench.ok) return state.SkipWithError("no program");
    TForm2& table = bench.table();
    table.setExtent(4800, 2400);
    bench.spreadOverExtent();
    const auto from = std::int32_t(state.range(0)), to = std::int32_t(state.range(1));
    bool there = false;
    for (auto _ : state) {
        state.PauseTiming();
        if (!there) { // the step back to the start is not the one measured
            table.setZoom(from, QPointF(0, 0));
            QApplication::processEvents();
        }
        state.ResumeTiming();
        table.setZoom(there ? from : to, QPointF(0, 0));
        QApplication::processEvents();
        if (from > 40)
            there = false; // every step starts from the smaller view
        else
            there = !there;
    }
    if (table.zoomPercent != to && table.zoomPercent != from) state.SkipWithError("no zoom");
}
BENCHMARK(BM_ZoomStep)
    ->ArgNames({"from", "to"})
    ->Args({25, 20})
    ->Args({16, 13})
    ->Args({13, 10})
    ->Args({50, 40})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A drag step of one piece among 5000, through to the screen's copy of what
// changed: at 25 % the step adds the scaled copy of its box.
void BM_MoveSprite(benchmark::State& state) {
    const auto pieceSize = std::int16_t(state.range(0));
    BenchProgram bench(std::int16_t(pieceSize / 4));
    if (!bench.ok) return state.SkipWithError("no program");
    bench.placeAll();
    TForm2& table = bench.table();
    table.setZoom(std::int32_t(state.range(1)), QPointF(0, 0));
    PuzzleModel& m = bench.model();
    constexpr std::int32_t dragged = 4321;
    table.BringToTop(dragged);
    table.repaintTable();
    buildPieceMask(m, dragged);
    buildPieceImage(m, dragged);
    std::int32_t step = 1;
    for (auto _ : state) {
        const PieceRecord& piece = m.pieces[dragged];
        table.MoveSprite(dragged, piece.x + step, piece.y + step, m.pieceMask, *m.pieceImage);
        benchmark::DoNotOptimize(table.shownPicture().data());
        step = -step;
    }
}
BENCHMARK(BM_MoveSprite)
    ->ArgNames({"piece", "zoom"})
    ->Args({32, 100})
    ->Args({32, 25})
    ->Args({80, 100})
    ->Args({80, 25})
    ->Unit(benchmark::kMicrosecond);

// Selecting and deselecting all 5000 pieces: every box drawn again in
// stacking order.
void BM_SelectAllThenDeselect(benchmark::State& state) {
    BenchProgram bench(8);
    if (!bench.ok) return state.SkipWithError("no program");
    bench.placeAll();
    bench.table().repaintTable();
    for (auto _ : state) {
        bench.table().SelectAll();
        bench.table().DeselectAll();
    }
}
BENCHMARK(BM_SelectAllThenDeselect)->Unit(benchmark::kMillisecond);

void BM_PlaceAllPieces(benchmark::State& state) {
    BenchProgram bench(8);
    if (!bench.ok) return state.SkipWithError("no program");
    const bool inSight = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.clearTable(inSight ? tableWidth : 2 * tableWidth);
        state.ResumeTiming();
        bench.placeAll(inSight);
    }
}
BENCHMARK(BM_PlaceAllPieces)
    ->ArgName("inSight")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A mouse event as the window system's events reach the window.
void sendToWindow(QWindow* window, QEvent::Type type, QPoint at, Qt::MouseButton button,
                  Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, window->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// A mouse move given to the table's window as the window system gives it,
// then the events it leads to: with the left button held on the top piece (a
// drag step) or without a button (hovering). The drag's own cost is the
// difference of the two. The moves come far faster than a display refreshes,
// as from a high-rate mouse, so most steps reach the screen together with
// the ones after them.
void BM_MouseMoveThroughWindow(benchmark::State& state) {
    const auto pieceSize = std::int16_t(state.range(0));
    const bool dragging = state.range(1) != 0;
    BenchProgram bench(std::int16_t(pieceSize / 4));
    if (!bench.ok) return state.SkipWithError("no program");
    bench.placeAll();
    TForm2& table = bench.table();
    table.repaintTable();
    QApplication::processEvents();
    QWindow* window = table.windowHandle();
    const QPoint viewportAt = table.viewport()->mapTo(&table, QPoint(0, 0));
    const PuzzleModel& m = bench.model();
    const PieceRecord& top = m.pieces[table.tablePieces.values.back()];
    const QPoint grip = viewportAt + QPoint(top.x + 3 * m.sizeUnit, top.y + 3 * m.sizeUnit);
    table.readyForPress = 1;
    const Qt::MouseButtons held = dragging ? Qt::LeftButton : Qt::NoButton;
    if (dragging) sendToWindow(window, QEvent::MouseButtonPress, grip, Qt::LeftButton, held);
    if (dragging && !table.singleDragActive) return state.SkipWithError("no drag");
    const std::int32_t startX = top.x;
    std::int32_t step = 1;
    for (auto _ : state) {
        sendToWindow(window, QEvent::MouseMove, grip + QPoint(step, step), Qt::NoButton, held);
        QApplication::processEvents();
        step = step == 1 ? 2 : 1;
    }
    if (dragging && top.x == startX) state.SkipWithError("the piece did not move");
    if (dragging)
        sendToWindow(window, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_MouseMoveThroughWindow)
    ->ArgNames({"piece", "drag"})
    ->Args({32, 0})
    ->Args({32, 1})
    ->Args({80, 0})
    ->Args({80, 1})
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
} // namespace tasselio
