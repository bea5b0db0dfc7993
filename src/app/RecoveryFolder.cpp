// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Each slot of the old folder is taken as a running program takes one
// before anything of it is moved, so that a program of an earlier version
// still running there keeps its slot whole. Only names of the slots' own
// pattern are touched.
#include "app/RecoveryFolder.h"

#include "io/AtomicSave.h"
#include "platform/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tasselio {
namespace {

constexpr const char* setAsideEnding = "-non-ripristinato";

QString slotStem(int slot) {
    return QString("recupero-%1").arg(slot);
}

QString recoveryLockFile(const QString& folder, int slot) {
    return QDir(folder).filePath(slotStem(slot) + ".lock");
}

bool taken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The texts of a slot's recoveries that could not be restored:
// recupero-N-non-ripristinato.pzl, then -2.pzl and on.
bool isSetAsideOf(const QString& name, int slot) {
    static const QRegularExpression numbered(QString("^%1(-[0-9]+)?\\.pzl$").arg(setAsideEnding));
    const QString start = slotStem(slot);
    return name.startsWith(start) && numbered.match(name.mid(start.size())).hasMatch();
}

bool isSlotFile(const QString& name, int slot) {
    return name == slotStem(slot) + ".pzl" || isSetAsideOf(name, slot);
}

QStringList filesIn(const QDir& folder) {
    return folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Never over a file: the target slot's lock is held, so nothing else
// writes there meanwhile.
bool moveInto(const QString& file, const QString& target) {
    return !taken(target) && QFile::rename(file, target);
}

void moveRecovery(const QString& file, const QString& folder, const QString& ownSlotFile) {
    if (!ownSlotFile.isEmpty() && moveInto(file, ownSlotFile)) return;
    for (int slot = 0; slot < recoverySlots; ++slot) {
        const std::unique_ptr<QLockFile> lock = takeSlotLock(folder, slot);
        if (lock && moveInto(file, recoverySlotFile(folder, slot))) return;
    }
}

// Each keeps its name where that is free, so the name its message gave
// still finds it.
void moveSetAsides(const QDir& from, int slot, const QString& folder) {
    for (const QString& name : filesIn(from)) {
        if (!isSetAsideOf(name, slot)) continue;
        const QString file = from.filePath(name);
        if (!moveInto(file, QDir(folder).filePath(name)))
            QFile::rename(file, setAsideName(recoverySlotFile(folder, slot)));
    }
}

} // namespace

QString recoveryFolder() {
    return stateFolder();
}

QString oldRecoveryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString recoverySlotFile(const QString& folder, int slot) {
    return QDir(folder).filePath(slotStem(slot) + ".pzl");
}

std::unique_ptr<QLockFile> takeSlotLock(const QString& folder, int slot) {
    auto lock = std::make_unique<QLockFile>(recoveryLockFile(folder, slot));
    // Held for the whole run: only a dead holder frees the slot, however old.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

// A temporary is named after the file it was to become; those of the
// slot's files go through the save's own rule.
void removeSlotLeftovers(const QString& folder, int slot) {
    const QDir dir(folder);
    for (const QString& name : filesIn(dir)) {
        const std::optional<QByteArray> stem = temporaryStemOf(QFile::encodeName(name));
        if (stem && isSlotFile(QFile::decodeName(*stem), slot))
            removeSaveLeftover(dir.filePath(name));
    }
}

QString setAsideName(const QString& recoveryFile) {
    const QFileInfo info(recoveryFile);
    const QString start = info.completeBaseName() + setAsideEnding;
    QString name = info.dir().filePath(start + ".pzl");
    for (int n = 2; taken(name); ++n)
        name = info.dir().filePath(QString("%1-%2.pzl").arg(start).arg(n));
    return name;
}

void bringOverOldRecoveries(const QString& oldFolder, const QString& folder,
                            const QString& ownSlotFile) {
    const QFileInfo old(oldFolder);
    if (oldFolder.isEmpty() || !old.isDir() ||
        old.canonicalFilePath() == QFileInfo(folder).canonicalFilePath())
        return;
    const QDir from(oldFolder);
    for (int slot = 0; slot < recoverySlots; ++slot) {
        // Its release at the end of the turn takes the lock file away.
        const std::unique_ptr<QLockFile> lock = takeSlotLock(oldFolder, slot);
        if (!lock) continue;
        removeSlotLeftovers(oldFolder, slot);
        const QString recovery = recoverySlotFile(oldFolder, slot);
        if (QFileInfo(recovery).isFile()) moveRecovery(recovery, folder, ownSlotFile);
        moveSetAsides(from, slot, folder);
    }
    QDir().rmdir(oldFolder); // only when nothing else is left there
}

} // namespace tasselio
