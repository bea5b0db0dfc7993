// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The option commands: table background, the look of selected pieces,
// sounds, printer set-up and the help contents.
#include "app/TForm1.h"

#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"

#include <QAction>

namespace tasselio {

// Both option values and the screening colour are written to the model before this call, so that
// the repaint draws the new look.
void TForm1::repaintTablesWithSelection() {
    app.form2->repaintIfSelection();
    app.form3->repaintIfSelection();
}

// A new or opened puzzle brings its own look of selected pieces.
void TForm1::showOptionsInMenus() {
    Coloriinvertiti1->setChecked(model.invertedColours != 0);
    Retinatura1->setChecked(model.screening != 0);
    Coloreretinatura1->setEnabled(model.screening != 0);
    Suoni1->setChecked(model.soundsOn != 0);
}

void TForm1::ScheglicoloresfondoClick() {
    const std::optional<Colour> colour = app.dialogs->chooseColour(model.tableColour);
    if (!colour) return;
    if (*colour != model.tableColour) markModified(); // the file keeps it
    app.form2->setBackgroundColour(*colour);
    app.form3->setBackgroundColour(*colour);
}

void TForm1::Coloriinvertiti1Click() {
    model.invertedColours = Coloriinvertiti1->isChecked() ? 1 : 0;
    markModified();
    repaintTablesWithSelection();
}

void TForm1::Retinatura1Click() {
    model.screening = Retinatura1->isChecked() ? 1 : 0;
    markModified();
    Coloreretinatura1->setEnabled(model.screening != 0);
    repaintTablesWithSelection();
}

void TForm1::Coloreretinatura1Click() {
    const std::optional<Colour> colour = app.dialogs->chooseColour(model.screeningColour);
    if (!colour) return;
    if (*colour != model.screeningColour) markModified();
    model.screeningColour = *colour;
    repaintTablesWithSelection();
}

void TForm1::Suoni1Click() {
    model.soundsOn = Suoni1->isChecked() ? 1 : 0;
}

void TForm1::Inpostastampante1Click() {
    app.dialogs->printerSetup();
}

void TForm1::Automatica1Click() {
    chooseLanguage(LanguageChoice::Automatic);
}

void TForm1::Italiano1Click() {
    chooseLanguage(LanguageChoice::Italian);
}

void TForm1::English1Click() {
    chooseLanguage(LanguageChoice::English);
}

// The windows keep the texts they were made with, so a new language takes
// over at the next start; the message says so in that language. A choice
// that cannot be kept is said to be lost, and the menu shows the one kept.
void TForm1::chooseLanguage(LanguageChoice choice) {
    if (!saveLanguageChoice(choice)) {
        showLanguageChoice(savedLanguageChoice());
        app.dialogs->message(
            "Tasselio",
            tr("Non è possibile salvare la lingua scelta nel file %1!").arg(languageSettingsPath()),
            MessageIcon::None, MessageButtons::Ok);
        return;
    }
    showLanguageChoice(choice);
    const QLocale::Language next = languageOf(choice);
    if (next == QLocale().language()) return;
    const ProgramLanguage chosen(next);
    app.dialogs->message(
        "Tasselio",
        chosen.text("tasselio::TForm1",
                    QT_TRANSLATE_NOOP("tasselio::TForm1", "La lingua scelta sarà usata dal "
                                                          "prossimo avvio di Tasselio.")),
        MessageIcon::Information, MessageButtons::Ok);
}

void TForm1::showLanguageChoice(LanguageChoice choice) {
    Automatica1->setChecked(choice == LanguageChoice::Automatic);
    Italiano1->setChecked(choice == LanguageChoice::Italian);
    English1->setChecked(choice == LanguageChoice::English);
}

void TForm1::Guidainlinea1Click() {
    app.help->showContents();
}

} // namespace tasselio
