// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Choosing, creating and deleting containers, and keeping each container's
// note in step with the note editor.
#include "containers/TForm5.h"

#include "app/TForm1.h"
#include "containers/TForm12.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace tasselio {
namespace {

// Keeps the combo box, currentContainer and the note editor in agreement as containers are chosen,
// created and deleted. A container is a slot with an inUse mark; slot 0 is the main one and stays.
// The editor's text reaches a container through storeNote, which writes to whichever slot is
// current.
constexpr const char* tooManyContainers = QT_TRANSLATE_NOOP(
    "tasselio::TForm5", "Non è possibile creare più di nove contenitori ausiliari!");
constexpr const char* cannotDelete = QT_TRANSLATE_NOOP(
    "tasselio::TForm5", "Non è possibile eliminare il contenitore selezionato in "
                        "quanto contiene dei pezzi o è il contenitore principale!");

} // namespace

void TForm5::storeNote() {
    containers[currentContainer].note = noteFromText(Memo1->toPlainText());
    Memo1->document()->setModified(false);
}

// If the name is not in the list, findText gives -1 and the combo box shows no entry.
void TForm5::selectCurrentContainerEntry() {
    ComboBox1->setCurrentIndex(ComboBox1->findText(containerName(currentContainer)));
}

void TForm5::ComboBox1Change() {
    // Must come before currentContainer changes, or the old container's note would overwrite the
    // new one's.
    storeNote();
    currentContainer = std::int16_t(containerIndexOf(ComboBox1->currentText()));
    showCurrentContainer();
}

void TForm5::ToolButton13Click() {
    storeNote();
    app.form1->markModified();
    // Takes the lowest free slot above the main one: with 1 and 3 in use, k stops at 2. The bound
    // is tested first, so no slot past the end is read.
    std::int32_t k = 1;
    while (k < containerCount && containers[k].inUse)
        ++k;
    if (k == containerCount) {
        app.dialogs->message("Tasselio",
                             QCoreApplication::translate("tasselio::TForm5", tooManyContainers),
                             MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    containers[k].inUse = 1;
    ComboBox1->setCurrentIndex(addContainerEntry(k));
    currentContainer = std::int16_t(k);
    showCurrentContainer();
    if (app.form12) app.form12->fillContainerList();
}

void TForm5::ToolButton14Click() {
    Container& container = containers[currentContainer];
    if (currentContainer == 0 || container.count > 0) {
        app.dialogs->message("Tasselio",
                             QCoreApplication::translate("tasselio::TForm5", cannotDelete),
                             MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    app.form1->markModified();
    const int i = ComboBox1->findText(containerName(currentContainer));
    ComboBox1->removeItem(i);
    container.note.clear();
    showNote();
    container.count = 0;
    container.cursor = 0;
    container.browseOrder.clear();
    container.browseOrder.shrink_to_fit();
    listClear(container.members);
    container.inUse = 0;
    // The entry above the removed one is chosen: after removing entry 3, entry 2.
    ComboBox1->setCurrentIndex(i > 0 ? i - 1 : 0);
    // An entry's position is not its slot number once a slot in between is free, so the slot is
    // found from the name.
    currentContainer = std::int16_t(containerIndexOf(ComboBox1->currentText()));
    showCurrentContainer();
    if (app.form12) app.form12->fillContainerList();
}

} // namespace tasselio
