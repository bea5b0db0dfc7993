// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Start-up: the long-lived windows in their fixed order, each known to the
// others through the application context as soon as it exists.
#include "app/Startup.h"

#include "app/TForm1.h"
#include "containers/TForm5.h"
#include "platform/OffTaskbar.h"
#include "platform/StaysOnTop.h"
#include "platform/WindowRoles.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm13.h"
#include "ui/TForm14.h"
#include "ui/TForm8.h"
#include "views/TForm6.h"

namespace tasselio {

// Only the addresses of the services go into app, so the Services struct itself may be a temporary
// while the objects it refers to may not. This must run before createWindows: TForm1's constructor
// already dereferences app.help.
Program::Program(const Services& services, QStringList parameters) {
    app.dialogs = &services.dialogs;
    app.installationKey = &services.installationKey;
    app.soundPlayer = &services.soundPlayer;
    app.ticks = &services.ticks;
    app.help = &services.help;
    app.printTarget = &services.printTarget;
    state.parameters = std::move(parameters);
}

Program::~Program() = default;

bool Program::createWindows() {
    installWindowRoles();
    app.model = state.model.get();
    form1_ = std::make_unique<TForm1>(app, state);
    app.form1 = form1_.get();
    if (!form1_->FormCreate()) return false;
    PuzzleModel& model = *state.model;

    form8_ = std::make_unique<TForm8>(app, model);
    app.form8 = form8_.get();
    form2_ = std::make_unique<TForm2>(app);
    app.form2 = form2_.get();
    form3_ = std::make_unique<TForm3>(app);
    app.form3 = form3_.get();
    form2_->otherTable = app.form3;
    form3_->otherTable = app.form2;
    form5_ = std::make_unique<TForm5>(app);
    app.form5 = form5_.get();
    form6_ = std::make_unique<TForm6>(app);
    app.form6 = form6_.get();
    form13_ = std::make_unique<TForm13>(app, model);
    app.form13 = form13_.get();
    form13_->onNewPuzzle = [form1 = app.form1] { form1->newPuzzle(); };
    form13_->onOpenPuzzle = [form1 = app.form1] { form1->openPuzzle(); };
    form14_ = std::make_unique<TForm14>(app, model);
    app.form14 = form14_.get();
    // The main window's command: it refuses while there is no puzzle.
    form14_->onShowOverview = [form1 = app.form1] { form1->Panoramicatavolocorrente1Click(); };

    form1_->placeToolWindowsWhenShown();
    // The main strip's tool windows: one program on the taskbar.
    for (QWidget* window : {static_cast<QWidget*>(app.form5), static_cast<QWidget*>(app.form6)})
        keepOffTaskbar(window);
    for (QWidget* window : {static_cast<QWidget*>(app.form5), static_cast<QWidget*>(app.form6),
                            static_cast<QWidget*>(app.form13)})
        keepAboveWhileActive(window);

    // Only the main window's closing ends the program.
    for (QWidget* window : {static_cast<QWidget*>(app.form8), static_cast<QWidget*>(app.form13),
                            static_cast<QWidget*>(app.form14)})
        window->setAttribute(Qt::WA_QuitOnClose, false);
    return true;
}

void Program::showMainWindow() {
    form1_->show();
}

} // namespace tasselio
