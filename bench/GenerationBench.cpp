// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Cost of a new puzzle of 5000 pieces: generation into the main container,
// then "Tutti i pezzi" / "Sul tavolo", which scatters all of them over a
// full-screen main table and draws each one with its background save.
#include "BenchSupport.h"
#include "app/Startup.h"
#include "app/TForm1.h"
#include "containers/TForm5.h"
#include "create/Generation.h"
#include "tables/TForm2.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace tasselio {
namespace {

struct BenchProgram {
    bench::QuietServices services;
    Program program{Services{services, services, services, services, services, services}, {}};

    bool start() {
        program.state.showSplash = false;
        if (!program.createWindows()) return false;
        TableWindow& table = *program.app.form2;
        table.resize(1920, 1080);
        table.show();
        QApplication::processEvents();
        return true;
    }
    // What the wizard leaves for a 100 x 50 puzzle of the given piece size.
    void chooseGeometry(std::int16_t pieceSize) {
        PuzzleModel& model = *program.app.model;
        model.setPieceSizeUnit(std::int16_t(pieceSize / 4));
        model.nx = 100;
        model.ny = 50;
        model.pictureLoaded = 1;
        model.puzzlePicture =
            std::make_unique<Bitmap>(100 * pieceSize, 50 * pieceSize, PixelFormat::Bits24);
    }
};

void BM_GenerateAndExportAll(benchmark::State& state) {
    bench::ensureApplication();
    BenchProgram bench;
    if (!bench.start()) {
        state.SkipWithError("the program did not start");
        return;
    }
    AppContext& app = bench.program.app;
    const auto pieceSize = std::int16_t(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        app.form1->discardPuzzle();
        bench.chooseGeometry(pieceSize);
        state.ResumeTiming();
        generatePuzzle(app);
        app.form5->Sultavolo3Click();
        benchmark::DoNotOptimize(app.form2->tablePieceCount);
    }
    if (app.form2->tablePieceCount != 5000) state.SkipWithError("not every piece was exported");
}
BENCHMARK(BM_GenerateAndExportAll)->Arg(32)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_GenerateOnly(benchmark::State& state) {
    bench::ensureApplication();
    BenchProgram bench;
    if (!bench.start()) {
        state.SkipWithError("the program did not start");
        return;
    }
    AppContext& app = bench.program.app;
    for (auto _ : state) {
        state.PauseTiming();
        app.form1->discardPuzzle();
        bench.chooseGeometry(32);
        state.ResumeTiming();
        generatePuzzle(app);
    }
}
BENCHMARK(BM_GenerateOnly)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tasselio
