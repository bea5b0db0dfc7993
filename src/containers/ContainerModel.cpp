// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The container model as the rest of the program uses it: adding pieces, the
// browse order and its shuffle, the reset, and the names and count texts.
#include "containers/TForm5.h"

#include "model/PieceLinks.h"
#include "model/PuzzleModel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <utility>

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
    PuzzleModel& m = *app.model;
    m.pieces[p].place = k == 0 ? std::uint8_t(placeMainContainer) : placeOfContainer(k);
    // Pieces in a container lie loose; a link left behind would let the group
    // on the table reach into the container.
    unlinkAll(m.pieces, p);
    Container& container = containers[k];
    listAppend(container.members, PieceIndex(p));
    ++container.count;
    if (k == currentContainer) Edit1->setText(CountText(k));
}

void TForm5::RebuildBrowseOrder(std::int32_t k) {
    Container& container = containers[k];
    container.browseOrder.assign(container.members.values.begin(), container.members.values.end());
    container.cursor = 0;
}

// A pass of random swaps, one per position: the same seed gives the same order.
void TForm5::ShuffleBrowseOrder(std::int32_t k) {
    std::vector<std::int32_t>& order = containers[k].browseOrder;
    RandomSource& random = app.model->random;
    const auto count = std::int32_t(order.size());
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t j = randomBelow(random, count);
        if (j != i) std::swap(order[i], order[j]);
    }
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
