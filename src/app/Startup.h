// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Program start-up: the values kept for the whole run, and the long-lived
// windows created in their fixed order, which the program object owns.
#pragma once

#include "app/AppContext.h"
#include "model/PuzzleModel.h"
#include "model/UndoHistory.h"

#include <QStringList>

#include <cstdint>
#include <memory>

namespace tasselio {

// Lives as long as the program, whatever happens to the windows.
struct ProgramState {
    std::int32_t activationCounter =
        0; // 1 once the main window's first activation started the program
    std::int32_t commandLineHandled = 0; // the command line has been looked at
    QStringList parameters;              // the command line without the program's name
    bool showSplash = true;              // the five-second splash during start-up
    // The puzzle and the game in it, and the player's moves on it: kept
    // apart from every window, which reads and writes them.
    std::unique_ptr<PuzzleModel> model = std::make_unique<PuzzleModel>();
    UndoHistory undoHistory;
};

// The platform services the program runs on; they must outlive it.
struct Services {
    Dialogs& dialogs;
    InstallationKey& installationKey;
    SoundPlayer& soundPlayer;
    TickSource& ticks;
    HelpViewer& help;
    PrintTarget& printTarget;
};

class Program {
  public:
    Program(const Services& services, QStringList parameters);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Creates the long-lived windows in order, each entered in app as soon
    // as it exists. False when the main window refuses to start (no
    // installation, unusable templates): the program must end.
    bool createWindows();
    // The main window and the status strip appear; the first activation of
    // the main window does the rest.
    void showMainWindow();

    AppContext app;
    ProgramState state;

  private:
    // Destroyed in reverse order of creation: the main window goes last.
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm8> form8_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm5> form5_;
    std::unique_ptr<TForm6> form6_;
    std::unique_ptr<TForm13> form13_;
    std::unique_ptr<TForm14> form14_;
};

} // namespace tasselio
