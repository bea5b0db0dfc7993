// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The container model as the rest of the program uses it: adding pieces, the
// browse order and its shuffle, the reset, and the names and count texts.
#include "containers/TForm5.h"

#include "model/PuzzleModel.h"
#include "rules/ContainerMembers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tasselio {

QString TForm5::containerName(std::int32_t k) {
    if (k <= 0 || k >= containerCount) return tr("Contenitore principale");
    return tr("%1° contenitore").arg(k);
}

std::int32_t TForm5::containerIndexOf(const QString& name) {
    for (std::int32_t k = 1; k < containerCount; ++k)
        if (name == containerName(k)) return k;
    return 0;
}

QString TForm5::CountText(std::int32_t k) const {
    const std::int16_t count = containers[k].count;
    if (count == 0) return tr("Contenitore vuoto");
    return tr("Contiene %n pezzi", nullptr, count);
}

void TForm5::AddToContainer(std::int32_t k, std::int32_t p) {
    addToContainer(*app.model, k, p);
    showCount(k);
}

void TForm5::showCount(std::int32_t k) {
    if (k == currentContainer) Edit1->setText(CountText(k));
}

void TForm5::RebuildBrowseOrder(std::int32_t k) {
    rebuildBrowseOrder(containers[k]);
}

void TForm5::ShuffleBrowseOrder(std::int32_t k) {
    shuffleBrowseOrder(containers[k], app.model->random);
}

void TForm5::ResetContainers() {
    for (Container& container : containers) {
        container.count = 0;
        container.browseOrder.clear();
        container.browseOrder.shrink_to_fit();
        listClear(container.members);
        container.note.clear();
        container.inUse = 0;
    }
    currentContainer = 0;
    ComboBox1->clear();
    containers[0].inUse = 1;
    containers[0].note = tr("Contiene il Puzzle dopo la creazione.").toStdString();
    showNote();
    addContainerEntry(0);
    ComboBox1->setCurrentIndex(0);
    close();
}

// Sorted as a sorted list box sorts: case-insensitively, so the numbered
// containers come first in order and "Contenitore principale" last.
int TForm5::addContainerEntry(std::int32_t k) {
    const QString name = containerName(k);
    int position = 0;
    while (position < ComboBox1->count() &&
           QString::compare(ComboBox1->itemText(position), name, Qt::CaseInsensitive) <= 0)
        ++position;
    ComboBox1->insertItem(position, name);
    return position;
}

} // namespace tasselio
