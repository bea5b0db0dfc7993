// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The temporary of each save is created exclusively under a random name and
// locked while it lives; a temporary nobody holds locked is a killed save's
// leftover. The lock dies with its process, so nothing else need be known
// about who wrote it.
#include "io/AtomicSave.h"

#include "platform/raster/FileDescriptor.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>

#include <QCoreApplication>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tasselio {
namespace {

constexpr QByteArrayView temporaryEnding = ".salvataggio-in-corso";
constexpr qsizetype randomDigits = 16;
constexpr qsizetype hashDigits = 8;
// The dot in front, the dot before the random part, the random part, the ending.
constexpr qsizetype temporaryOverhead = 2 + randomDigits + temporaryEnding.size();
constexpr qsizetype longestStem = NAME_MAX - temporaryOverhead;
constexpr int creationAttempts = 16;

constexpr const char* fileProtected =
    QT_TRANSLATE_NOOP("tasselio::AtomicSave", "il file è protetto da scrittura");

struct ErrorText {
    int error;
    const char* text;
};
constexpr ErrorText errorTexts[] = {
    {EACCES,
     QT_TRANSLATE_NOOP("tasselio::AtomicSave", "non si ha il permesso di scrivere nella cartella")},
    {EPERM,
     QT_TRANSLATE_NOOP("tasselio::AtomicSave", "non si ha il permesso di scrivere nella cartella")},
    {EROFS,
     QT_TRANSLATE_NOOP("tasselio::AtomicSave", "la cartella si trova su un disco di sola lettura")},
    {ENOSPC, QT_TRANSLATE_NOOP("tasselio::AtomicSave", "il disco è pieno")},
    {EDQUOT, QT_TRANSLATE_NOOP("tasselio::AtomicSave", "lo spazio concesso sul disco è esaurito")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("tasselio::AtomicSave", "il nome del file è troppo lungo")},
    {ENOENT, QT_TRANSLATE_NOOP("tasselio::AtomicSave", "la cartella non esiste")},
    {ENOTDIR, QT_TRANSLATE_NOOP("tasselio::AtomicSave", "la cartella non esiste")},
    {EISDIR, QT_TRANSLATE_NOOP("tasselio::AtomicSave", "al posto del file c'è una cartella")},
    {EIO, QT_TRANSLATE_NOOP("tasselio::AtomicSave", "il disco ha dato un errore di scrittura")},
};
constexpr const char* otherError = QT_TRANSLATE_NOOP(
    "tasselio::AtomicSave", "il sistema non ha permesso la scrittura (errore %1)");

// The part of the temporary's name that stands for its file: the name
// itself, or its start cut on a character and a hash of the whole name, so
// two long names that begin alike keep apart temporaries.
QByteArray stemOf(const QByteArray& fileName) {
    if (fileName.size() <= longestStem) return fileName;
    qsizetype cut = longestStem - 1 - hashDigits;
    while (cut > 0 && (static_cast<unsigned char>(fileName[cut]) & 0xC0) == 0x80)
        --cut;
    const QByteArray hash =
        QCryptographicHash::hash(fileName, QCryptographicHash::Sha256).toHex().left(hashDigits);
    return fileName.left(cut) + '~' + hash;
}

bool isRandomPart(QByteArrayView part) {
    if (part.size() != randomDigits) return false;
    for (char c : part)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool sameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The user's own judgement of a file: one whose mode gives nobody the right
// to write it is protected even from root, who could write it regardless.
bool userMayWrite(const QByteArray& path, const struct stat& status) {
    if (::access(path.constData(), W_OK) != 0) return false;
    return ::geteuid() != 0 || (status.st_mode & 0222) != 0;
}

// A fresh temporary beside the target, created exclusively and locked. A
// cleaner may take a temporary in the moment between its creation and its
// lock: that one is found unlinked and another is made.
int createTemporary(const QByteArray& folder, const QByteArray& fileName, QByteArray* name) {
    for (int attempt = 0; attempt < creationAttempts; ++attempt) {
        *name = folder + '/' + temporaryNameFor(fileName);
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        struct stat status {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &status) == 0) {
            if (status.st_nlink > 0) return fd;
            ::close(fd); // taken by a cleaner: try another name
            continue;
        }
        // No lock to be had (a file system without locks): the file goes
        // again and the save fails with the system's reason.
        const int error = errno;
        ::unlink(name->constData());
        ::close(fd);
        errno = error;
        return -1;
    }
    errno = EEXIST;
    return -1;
}

// The replacement keeps what the user set on the old file: its mode, and
// its owner and group where the system lets this user give them.
void takeOver(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, uid_t(-1), old.st_gid);
    (void)::fchmod(fd, old.st_mode & 07777);
}

// The rename itself reaches the disk only with its folder.
void syncFolder(const QByteArray& folder) {
    const FileDescriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) (void)::fsync(fd.get());
}

bool fail(QString* reason, int error) {
    *reason = saveFailureReason(error);
    return false;
}

// A leftover goes only when no save holds it, and only if the name still
// means the file that was checked. A pipe or device under such a name is
// never waited on.
void removeIfUnheld(const QByteArray& path) {
    const FileDescriptor fd(
        ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!fd.valid() || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;
    struct stat held {
    }, named{};
    if (::fstat(fd.get(), &held) == 0 && ::lstat(path.constData(), &named) == 0 &&
        sameInode(held, named) && S_ISREG(named.st_mode))
        ::unlink(path.constData());
}

QString resolvedTarget(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

} // namespace

QString saveFailureReason(int error) {
    for (const ErrorText& entry : errorTexts)
        if (entry.error == error)
            return QCoreApplication::translate("tasselio::AtomicSave", entry.text);
    return QCoreApplication::translate("tasselio::AtomicSave", otherError).arg(error);
}

QByteArray temporaryNameFor(const QByteArray& fileName) {
    const QByteArray random = QByteArray::number(QRandomGenerator::global()->generate64(), 16)
                                  .rightJustified(randomDigits, '0');
    return '.' + stemOf(fileName) + '.' + random + temporaryEnding.toByteArray();
}

std::optional<QByteArray> temporaryStemOf(const QByteArray& name) {
    if (!name.startsWith('.') || !name.endsWith(temporaryEnding)) return std::nullopt;
    const QByteArray middle = name.mid(1, name.size() - 1 - temporaryEnding.size());
    const qsizetype random = middle.size() - randomDigits;
    if (random > 1 && middle[random - 1] == '.' &&
        isRandomPart(QByteArrayView(middle).sliced(random)))
        return middle.left(random - 1);
    // The fixed name of earlier versions: the file's whole name.
    if (middle.isEmpty()) return std::nullopt;
    return middle;
}

bool isTemporaryOf(const QByteArray& name, const QByteArray& fileName) {
    const std::optional<QByteArray> stem = temporaryStemOf(name);
    return stem && (*stem == stemOf(fileName) || *stem == fileName);
}

void removeSaveLeftover(const QString& temporaryPath) {
    removeIfUnheld(QFile::encodeName(temporaryPath));
}

void removeSaveLeftovers(const QString& path) {
    if (path.isEmpty()) return;
    const QFileInfo target(resolvedTarget(path));
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    const QByteArray fileName = QFile::encodeName(target.fileName());
    DIR* listing = ::opendir(folder.constData());
    if (!listing) return;
    QList<QByteArray> leftovers;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (isTemporaryOf(name, fileName)) leftovers.push_back(folder + '/' + name);
    }
    ::closedir(listing);
    for (const QByteArray& leftover : leftovers)
        removeIfUnheld(leftover);
}

bool replaceFile(const QString& path, const QByteArray& bytes, QString* reason) {
    reason->clear();
    if (path.isEmpty()) return false;
    const QFileInfo info(resolvedTarget(path));
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT) return fail(reason, errno);
    if (exists && S_ISDIR(old.st_mode)) return fail(reason, EISDIR);
    if (exists && !userMayWrite(target, old)) {
        *reason = QCoreApplication::translate("tasselio::AtomicSave", fileProtected);
        return false;
    }
    removeSaveLeftovers(info.absoluteFilePath());

    QByteArray temporary;
    const FileDescriptor fd(
        createTemporary(folder, QFile::encodeName(info.fileName()), &temporary));
    if (!fd.valid()) return fail(reason, errno);
    if (exists) takeOver(fd.get(), old);
    // The lock is held, through the rename, until fd closes.
    if (!writeAll(fd.get(), bytes.constData(), std::size_t(bytes.size())) ||
        ::fsync(fd.get()) != 0 || ::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return fail(reason, error);
    }
    syncFolder(folder);
    return true;
}

} // namespace tasselio
