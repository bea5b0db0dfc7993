// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The whole open command on the offscreen platform. The input is the puzzle
// file; it lies in a folder with a small real picture that the seeds name,
// so a file that parses goes on to cut the picture, fill the tables and the
// containers and start the clock. Every message is answered with OK, every
// question with No. A puzzle that loads must save to a file that reads again
// to the state the file gave.
#include "FuzzSupport.h"
#include "app/PuzzleFileCommands.h"
#include "app/Startup.h"
#include "app/TForm1.h"
#include "io/Configuration.h"
#include "io/PuzzleFileFormat.h"
#include "platform/Dialogs.h"
#include "platform/raster/BmpWriter.h"
#include "support/FakeInstallationKey.h"
#include "support/ManualTickSource.h"
#include "support/RecordingHelpViewer.h"
#include "support/RecordingPrintTarget.h"
#include "support/RecordingSoundPlayer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace tasselio {
namespace {

class AnsweringDialogs : public Dialogs {
  public:
    Answer message(const QString&, const QString&, MessageIcon, MessageButtons buttons) override {
        return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? Answer::Ok
                                                                                    : Answer::No;
    }
    std::optional<QString> openFile(const FileDialogRequest&) override { return puzzlePath; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<Colour> chooseColour(Colour) override { return std::nullopt; }
    void printerSetup() override {}
    bool confirmPrint() override { return false; }

    QString puzzlePath;
};

// The program works in its own folder, where it keeps its setting and finds
// a picture named without a folder; the fuzzer names its files from where it
// started, so it gets that back between inputs.
using fuzz::InFolder;

// One started program for the whole run, as a user would open file after file.
struct OpenHarness {
    OpenHarness() {
        if (!folder.isValid()) std::abort();
        InFolder in(folder.path());
        // The setting of this folder (no quick start), so none is written
        // into the user's own configuration folder.
        QFile setting(configurationFileName);
        if (!setting.open(QIODevice::WriteOnly) || setting.write("0\r\n") != 3) std::abort();
        setting.close();
        if (!writeBmpFile("quadro.bmp", Bitmap(80, 72, PixelFormat::Bits24))) std::abort();
        dialogs.puzzlePath = folder.filePath("puzzle.pzl");
        program.state.showSplash = false;
        if (!program.createWindows()) std::abort();
        program.app.form1->show();
        QApplication::processEvents();
    }

    void open(const std::uint8_t* data, std::size_t size) {
        InFolder in(folder.path());
        QFile file(dialogs.puzzlePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
        file.close();
        PuzzleModel& model = *program.app.model;
        const std::string before = stateText();
        program.app.form1->openPuzzle();
        QApplication::processEvents();
        // A file that does not load leaves the puzzle before it as it was.
        if (!model.pictureLoaded || model.puzzleFilePath != dialogs.puzzlePath.toStdString()) {
            if (stateText() != before) {
                std::fprintf(stderr, "a file that did not load changed the puzzle\n");
                std::abort();
            }
            return;
        }
        const std::optional<PuzzleFileContents> read =
            parsePuzzleFile(std::string_view(reinterpret_cast<const char*>(data), size));
        if (!read) std::abort(); // loaded what the parser refuses
        saveAndCheck(*read);
    }

    // What a save of the open puzzle would write; empty without one.
    std::string stateText() const {
        if (!program.app.model->pictureLoaded) return std::string();
        return formatPuzzleFile(contentsOfModel(program.app));
    }

    // The loaded puzzle saves to a file that reads back to what was read,
    // but for what the program keeps its own way: the count of pieces is
    // the grid's, texts are written as UTF-8 and notes cut to their length,
    // and the container pieces come in the order of their numbers.
    void saveAndCheck(PuzzleFileContents read) {
        PuzzleModel& model = *program.app.model;
        model.puzzleFilePath = folder.filePath("salvato.pzl").toStdString();
        if (!writePuzzleFile(program.app)) std::abort();
        QFile saved(QString::fromStdString(model.puzzleFilePath));
        if (!saved.open(QIODevice::ReadOnly)) std::abort();
        const QByteArray text = saved.readAll();
        std::string why;
        const std::optional<PuzzleFileContents> again =
            parsePuzzleFile(std::string_view(text.constData(), std::size_t(text.size())), &why);
        if (!again) {
            std::fprintf(stderr, "a loaded puzzle saves to a file that is refused: %s\n",
                         why.c_str());
            std::abort();
        }
        read.total = read.nx * read.ny;
        read.picturePath = again->picturePath;
        read.notes = again->notes;
        std::sort(read.containerPieces.begin(), read.containerPieces.end(),
                  [](const SavedPiece& a, const SavedPiece& b) { return a.index < b.index; });
        if (*again != read) {
            std::fprintf(stderr, "a loaded puzzle saves to another state\n");
            std::abort();
        }
    }

    QTemporaryDir folder;
    AnsweringDialogs dialogs;
    FakeInstallationKey key{"/opt/tasselio", "Tasselio"};
    RecordingSoundPlayer sound;
    ManualTickSource ticks;
    RecordingHelpViewer help;
    RecordingPrintTarget printer{4000, 6000};
    Program program{Services{dialogs, key, sound, ticks, help, printer}, {}};
};

} // namespace
} // namespace tasselio

// The fuzzer's own options stay out of Qt's sight. The application and the
// program live until the process ends: the fuzzer leaves through exit(),
// when Qt's own globals may already be gone.
extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program keeps its settings, remembered folders and recovery slots
    // in folders of the run's own, never among the user's.
    static const tasselio::fuzz::FuzzFile userFolders("home");
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qputenv(variable, QByteArray::fromStdString((userFolders.folder() / variable).string()));
    static int argc = 1;
    static char* name = (*argv)[0];
    static QApplication* application = new QApplication(argc, &name);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tasselio::OpenHarness* harness = new tasselio::OpenHarness;
    harness->open(data, size);
    return 0;
}
