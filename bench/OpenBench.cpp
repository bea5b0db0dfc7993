// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Cost of opening a saved puzzle of 5000 pieces of 32 px, all of them on the
// main table, from a 3200 x 1600 picture: the file and the picture read, the
// tables and containers rebuilt, until the main table is painted and ready
// for the player.
#include "BenchSupport.h"
#include "app/PuzzleFileCommands.h"
#include "app/Startup.h"
#include "app/TForm1.h"
#include "containers/TForm5.h"
#include "create/Generation.h"
#include "platform/raster/BmpWriter.h"
#include "tables/TForm2.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace tasselio {
namespace {

constexpr std::int16_t pieceSize = 32;

class SavedPuzzle {
  public:
    SavedPuzzle() {
        bench::ensureApplication();
        program.state.showSplash = false;
        if (!program.createWindows() || !dir.isValid()) return;
        TForm2& table = *program.app.form2;
        table.resize(1920, 1080);
        table.show();
        QApplication::processEvents();
        ok = writePicture() && createAndSave();
    }

    // The previous puzzle discarded, so that the open measures the load alone.
    void prepareOpen() { program.app.form1->discardPuzzle(); }
    const QString& savedPath() const { return puzzlePath; }

    bench::QuietServices services;
    Program program{Services{services, services, services, services, services, services}, {}};
    bool ok = false;

  private:
    bool writePicture() {
        Bitmap picture(100 * pieceSize, 50 * pieceSize, PixelFormat::Bits24);
        for (std::int32_t y = 0; y < picture.height(); ++y)
            for (std::int32_t x = 0; x < picture.width(); ++x)
                picture.row(y)[x] = pixelFromColour(rgb(std::uint8_t(x), std::uint8_t(y), 90));
        picturePath = dir.filePath("picture.bmp");
        return writeBmpFile(QFile::encodeName(picturePath).toStdString(), picture);
    }

    // What the wizard leaves, then every piece onto the main table, saved.
    bool createAndSave() {
        AppContext& app = program.app;
        PuzzleModel& model = *app.model;
        model.setPieceSizeUnit(pieceSize / 4);
        model.nx = 100;
        model.ny = 50;
        model.pictureLoaded = 1;
        model.picturePath = picturePath.toStdString();
        model.selectionWidth = 100 * pieceSize;
        model.selectionHeight = 50 * pieceSize;
        model.puzzlePicture = std::make_unique<Bitmap>(model.selectionWidth,
                                                       model.selectionHeight, PixelFormat::Bits24);
        generatePuzzle(app);
        app.form5->Sultavolo3Click();
        puzzlePath = dir.filePath("puzzle.pzl");
        model.puzzleFilePath = puzzlePath.toStdString();
        return app.form2->tablePieceCount == 5000 && writePuzzleFile(app);
    }

    QTemporaryDir dir;
    QString picturePath, puzzlePath;
};

void BM_OpenPuzzle(benchmark::State& state) {
    SavedPuzzle saved;
    if (!saved.ok) return state.SkipWithError("no saved puzzle");
    AppContext& app = saved.program.app;
    for (auto _ : state) {
        state.PauseTiming();
        saved.prepareOpen();
        state.ResumeTiming();
        readPuzzleFileFromDialog(app, saved.savedPath());
        QApplication::processEvents(); // the paint that shows the table
    }
    if (app.form2->tablePieceCount != 5000) state.SkipWithError("not every piece came back");
}
BENCHMARK(BM_OpenPuzzle)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
} // namespace tasselio
