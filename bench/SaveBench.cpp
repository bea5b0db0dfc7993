// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Cost of writing a puzzle of 5000 pieces, all of them on the main table:
// the autosave as the program runs it between two moves (the model turned
// into text, the text read back as a check, the file replaced and synced),
// and the replacement of the file alone.
#include "BenchSupport.h"
#include "app/PuzzleFileCommands.h"
#include "app/Recovery.h"
#include "app/Startup.h"
#include "app/TForm1.h"
#include "containers/TForm5.h"
#include "create/Generation.h"
#include "io/AtomicSave.h"
#include "io/PuzzleFile.h"
#include "tables/TForm2.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace tasselio {
namespace {

constexpr std::int16_t pieceSize = 32;

// The recovery slot lies in a folder of the benchmark's own.
class PlayedPuzzle {
  public:
    PlayedPuzzle() {
        bench::ensureApplication();
        if (!dir.isValid()) return;
        previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
        program = std::make_unique<Program>(
            Services{services, services, services, services, services, services}, QStringList());
        program->state.showSplash = false;
        if (!program->createWindows()) return;
        app().form2->resize(1920, 1080);
        app().form2->show();
        QApplication::processEvents();
        ok = createAndDeal();
    }

    // The benchmarks after this one keep their own data folder.
    ~PlayedPuzzle() {
        program.reset();
        if (previousDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", previousDataHome);
    }
    PlayedPuzzle(const PlayedPuzzle&) = delete;
    PlayedPuzzle& operator=(const PlayedPuzzle&) = delete;

    AppContext& app() { return program->app; }

    QTemporaryDir dir; // outlives the program, which holds a lock in it
    bench::QuietServices services;
    std::unique_ptr<Program> program;
    bool ok = false;

  private:
    QByteArray previousDataHome;

    // What the wizard leaves, then every piece onto the main table.
    bool createAndDeal() {
        PuzzleModel& model = *app().model;
        model.setPieceSizeUnit(pieceSize / 4);
        model.nx = 100;
        model.ny = 50;
        model.pictureLoaded = 1;
        model.picturePath = dir.filePath("picture.bmp").toStdString();
        model.selectionWidth = 100 * pieceSize;
        model.selectionHeight = 50 * pieceSize;
        model.puzzlePicture = std::make_unique<Bitmap>(model.selectionWidth, model.selectionHeight,
                                                       PixelFormat::Bits24);
        generatePuzzle(app());
        app().form5->Sultavolo3Click();
        return app().form2->tablePieceCount == 5000;
    }
};

void BM_Autosave(benchmark::State& state) {
    PlayedPuzzle played;
    if (!played.ok) return state.SkipWithError("no puzzle");
    PuzzleModel& model = *played.app().model;
    Recovery& recovery = *played.app().form1->recovery;
    for (auto _ : state) {
        state.PauseTiming();
        ++model.elapsedTotal; // a change, so that there is something to write
        model.modified = 1;
        state.ResumeTiming();
        recovery.autosave();
    }
    if (!QFileInfo::exists(recovery.filePath())) state.SkipWithError("nothing written");
}
BENCHMARK(BM_Autosave)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_ReplaceFile(benchmark::State& state) {
    PlayedPuzzle played;
    if (!played.ok) return state.SkipWithError("no puzzle");
    QString reason;
    const std::optional<std::string> text =
        checkedPuzzleFileText(contentsOfModel(played.app()), &reason);
    if (!text) return state.SkipWithError("no text");
    const QByteArray bytes(text->data(), qsizetype(text->size()));
    const QString path = played.dir.filePath("puzzle.pzl");
    for (auto _ : state)
        if (!replaceFile(path, bytes, &reason)) return state.SkipWithError("not written");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ReplaceFile)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
} // namespace tasselio
