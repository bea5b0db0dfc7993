// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// What every window of the program reaches: the platform services passed in
// from outside, and the long-lived windows, which read and write each other's
// fields directly. Filled by start-up in creation order.
#pragma once

namespace tasselio {

struct PuzzleModel;

class Dialogs;
class InstallationKey;
class SoundPlayer;
class TickSource;
class HelpViewer;
class PrintTarget;

class TForm1;
class TForm2;
class TForm3;
class TForm5;
class TForm6;
class TForm8;
class TForm12;
class TForm13;
class TForm14;

struct AppContext {
    Dialogs* dialogs = nullptr;
    InstallationKey* installationKey = nullptr;
    SoundPlayer* soundPlayer = nullptr;
    TickSource* ticks = nullptr;
    HelpViewer* help = nullptr;
    PrintTarget* printTarget = nullptr; // the printer the print dialogs set up

    PuzzleModel* model = nullptr; // the open puzzle, owned by the main window

    TForm1* form1 = nullptr;   // main window
    TForm8* form8 = nullptr;   // status strip
    TForm2* form2 = nullptr;   // main table
    TForm3* form3 = nullptr;   // support table
    TForm5* form5 = nullptr;   // container manager
    TForm6* form6 = nullptr;   // reference image
    TForm13* form13 = nullptr; // quick start
    TForm14* form14 = nullptr; // completion
    TForm12* form12 = nullptr; // piece search, only while it is open
};

} // namespace tasselio
