// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Peak memory of the program for a big picture, stored as .bmp and as JPEG:
// the empty program, creating a puzzle of 5000 pieces through the wizard,
// and reopening it from its file.
// A process's peak resident size only ever grows, so every case runs in a
// fresh copy of this program (started with --case) that reports its own peak;
// the benchmark shows the figures as counters, in megabytes.
#include "BenchSupport.h"
#include "app/Startup.h"
#include "app/TForm1.h"
#include "create/TAutocomposizione.h"
#include "platform/BitmapView.h"
#include "platform/raster/BmpWriter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace tasselio {
namespace {

// The wizard's file dialog and the save dialog answer with the given file.
struct AnsweringServices : bench::QuietServices {
    QString answer;
    std::optional<QString> openFile(const FileDialogRequest&) override { return answer; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return answer; }
};

// kB from a line such as "VmHWM:  123456 kB" of /proc/self/status.
long statusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
    return -1;
}

struct Case {
    std::string what; // empty, create or reopen
    int width = 0, height = 0, pieceSize = 0;
    std::filesystem::path dir;
    std::string format = "bmp"; // or jpeg

    std::string name() const {
        return std::to_string(width) + "x" + std::to_string(height) + "_" +
               std::to_string(pieceSize) + "_" + format;
    }
    std::filesystem::path picture() const { return dir / ("picture" + name() + "." + format); }
    std::filesystem::path puzzle() const { return dir / ("puzzle" + name() + ".pzl"); }
};

// The case itself, in the child: the program as main() starts it, then the
// user's action. Prints the peak of the whole process and the part reached
// before the action, in kB.
int runCase(const Case& c) {
    bench::ensureApplication();
    AnsweringServices services;
    Program program(Services{services, services, services, services, services, services}, {});
    program.state.showSplash = false;
    if (!program.createWindows()) return 1;
    program.showMainWindow();
    QApplication::processEvents();
    TForm1& form1 = *program.app.form1;
    const long started = statusKilobytes("VmHWM:");
    if (c.what == "create") {
        form1.model.setPieceSizeUnit(std::int16_t(c.pieceSize / 4));
        services.answer = QString::fromStdString(c.picture().string());
        // The wizard is modal: it is driven from inside its own loop.
        QTimer::singleShot(0, [] {
            auto* wizard = qobject_cast<TAutocomposizione*>(QApplication::activeModalWidget());
            if (!wizard) return;
            wizard->ApriClick();
            wizard->OkClick();
        });
        form1.newPuzzle();
        if (form1.model.total != 5000) return 1;
    } else if (c.what == "reopen") {
        services.answer = QString::fromStdString(c.puzzle().string());
        form1.openPuzzle();
        if (form1.model.total != 5000) return 1;
    }
    const long peak = statusKilobytes("VmHWM:");
    if (c.what == "create") {
        services.answer = QString::fromStdString(c.puzzle().string());
        form1.savePuzzleAs();
    }
    std::printf("%ld %ld\n", peak, started);
    return 0;
}

// A picture with every row different, written once per size and format.
bool ensurePicture(const Case& c) {
    if (std::filesystem::exists(c.picture())) return true;
    Bitmap picture(c.width, c.height, PixelFormat::Bits24);
    for (int y = 0; y < c.height; ++y) {
        Pixel* row = picture.row(y);
        for (int x = 0; x < c.width; ++x)
            row[x] = pixelFromColour(rgb(std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y)));
    }
    if (c.format == "bmp") return writeBmpFile(c.picture().string(), picture);
    return viewAsImage(picture).save(QString::fromStdString(c.picture().string()), "jpeg", 90);
}

std::string self;

// Runs the case in a fresh process; false when it failed.
bool measure(const Case& c, long& peak, long& started) {
    const std::string command = self + " --case " + c.what + " " + std::to_string(c.width) + " " +
                                std::to_string(c.height) + " " + std::to_string(c.pieceSize) +
                                " '" + c.dir.string() + "' " + c.format;
    FILE* child = popen(command.c_str(), "r");
    if (!child) return false;
    const int read = std::fscanf(child, "%ld %ld", &peak, &started);
    return pclose(child) == 0 && read == 2;
}

std::filesystem::path workDir() {
    static const std::filesystem::path dir = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tasselio-memory-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return std::filesystem::path();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

void BM_PeakMemory(benchmark::State& state, const char* what, const char* format) {
    Case c{what, int(state.range(0)), int(state.range(1)), int(state.range(2)), workDir(), format};
    if (c.dir.empty() || (c.what != "empty" && !ensurePicture(c)))
        return state.SkipWithError("no picture");
    long peak = 0, started = 0;
    // The file to reopen is what creating the puzzle saved.
    if (c.what == "reopen" && !std::filesystem::exists(c.puzzle())) {
        Case create = c;
        create.what = "create";
        if (!measure(create, peak, started)) return state.SkipWithError("no puzzle file");
    }
    for (auto _ : state)
        if (!measure(c, peak, started)) return state.SkipWithError("the case failed");
    state.counters["peak_MB"] = double(peak) / 1024.0;
    state.counters["started_MB"] = double(started) / 1024.0;
}

void pictureArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"width", "height", "piece"})
        ->Args({8000, 4000, 80})
        ->Args({3200, 1600, 32})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_PeakMemory, create, "create", "bmp")->Apply(pictureArgs);
BENCHMARK_CAPTURE(BM_PeakMemory, reopen, "reopen", "bmp")->Apply(pictureArgs);
// A JPEG is decoded straight into the program's bitmap, so it costs what the
// same picture as .bmp costs.
BENCHMARK_CAPTURE(BM_PeakMemory, create_jpeg, "create", "jpeg")->Apply(pictureArgs);
BENCHMARK_CAPTURE(BM_PeakMemory, reopen_jpeg, "reopen", "jpeg")->Apply(pictureArgs);
BENCHMARK_CAPTURE(BM_PeakMemory, empty, "empty", "bmp")
    ->Args({0, 0, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tasselio

int main(int argc, char** argv) {
    if (argc == 8 && std::strcmp(argv[1], "--case") == 0)
        return tasselio::runCase({argv[2], std::atoi(argv[3]), std::atoi(argv[4]),
                                  std::atoi(argv[5]), argv[6], argv[7]});
    tasselio::self = std::filesystem::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(tasselio::workDir());
    return 0;
}
