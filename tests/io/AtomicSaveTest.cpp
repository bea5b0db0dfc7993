// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Replacing a file as a whole: saves side by side never mix, a reader only
// ever sees a whole save, the temporaries fit any name the system allows,
// only the leftovers of killed saves are cleared, and a failure says why.
#include "io/AtomicSave.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tasselio {
namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(illeggibile)");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList everythingIn(const QTemporaryDir& dir) {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t modeOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mode & 07777;
}

// Two programs saving one puzzle at once, and a third reading it meanwhile.
TEST(AtomicSaveTest, TwoWritersOfOneFileLetAReaderSeeOnlyWholeSaves) {
    QTemporaryDir dir;
    const QString path = dir.filePath("partita.pzl");
    const QByteArray initial = "la prima versione";
    const QByteArray first(64 * 1024, 'a'), second(96 * 1024, 'b');
    QString reason;
    ASSERT_TRUE(replaceFile(path, initial, &reason));

    std::atomic<int> writing{2}, failures{0};
    const auto writer = [&](const QByteArray& bytes) {
        for (int round = 0; round < 100; ++round) {
            QString why;
            if (!replaceFile(path, bytes, &why)) ++failures;
        }
        --writing;
    };
    std::thread one(writer, first), other(writer, second);
    int reads = 0, broken = 0;
    while (writing > 0) {
        const QByteArray seen = contentsOf(path);
        if (seen != initial && seen != first && seen != second) ++broken;
        ++reads;
    }
    one.join();
    other.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(broken, 0) << "of " << reads << " reads";
    EXPECT_GT(reads, 0);
    EXPECT_EQ(everythingIn(dir), QStringList{"partita.pzl"}); // no temporary left
}

// The replacement takes the old file's mode; a file whose mode lets nobody
// write it stays as it was, even for root, who could write it regardless.
TEST(AtomicSaveTest, TheOldFilesModeIsKeptAndAWriteProtectedFileRespected) {
    const struct {
        mode_t mode;
        bool replaced;
    } cases[] = {{0640, true}, {0600, true}, {0664, true}, {0444, false}, {0400, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QTemporaryDir dir;
        const QString path = dir.filePath("partita.pzl");
        writeFile(path, "vecchio");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
        QString reason;
        EXPECT_EQ(replaceFile(path, "nuovo", &reason), c.replaced);
        EXPECT_EQ(contentsOf(path), c.replaced ? "nuovo" : "vecchio");
        EXPECT_EQ(reason,
                  c.replaced ? QString() : QString::fromUtf8("il file è protetto da scrittura"));
        EXPECT_EQ(modeOf(path), c.mode);
        EXPECT_EQ(everythingIn(dir), QStringList{"partita.pzl"});
    }
}

// A link stays a link: the file it points to is the one replaced.
TEST(AtomicSaveTest, ALinkKeepsPointingToTheReplacedFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath("vero.pzl"), link = dir.filePath("collegamento.pzl");
    writeFile(target, "vecchio");
    ASSERT_TRUE(QFile::link(target, link));
    QString reason;
    ASSERT_TRUE(replaceFile(link, "nuovo", &reason));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentsOf(target), "nuovo");
}

TEST(AtomicSaveTest, EachCauseOfAFailedSaveIsToldInItalian) {
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {EROFS, "la cartella si trova su un disco di sola lettura"},
        {EACCES, "non si ha il permesso di scrivere nella cartella"},
        {EPERM, "non si ha il permesso di scrivere nella cartella"},
        {ENOSPC, "il disco è pieno"},
        {EDQUOT, "lo spazio concesso sul disco è esaurito"},
        {ENAMETOOLONG, "il nome del file è troppo lungo"},
        {ENOENT, "la cartella non esiste"},
        {ENOTDIR, "la cartella non esiste"},
        {EISDIR, "al posto del file c'è una cartella"},
        {EIO, "il disco ha dato un errore di scrittura"},
        {EMLINK, "il sistema non ha permesso la scrittura (errore 31)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saveFailureReason(c.error).toStdString(), c.text) << c.error;
}

// Names of any length the system allows, in bytes, with letters of two
// bytes too; the temporary of each fits, and names that begin alike keep
// their temporaries apart.
TEST(AtomicSaveTest, TemporariesFitTheLongestNamesAndKeepApart) {
    for (const qsizetype length : {1, 200, 233, 234, 255}) {
        for (const QByteArray& letter : {QByteArray("a"), QString::fromUtf8("è").toUtf8()}) {
            QByteArray name = letter.repeated(length / letter.size());
            name += QByteArray("x").repeated(length - name.size());
            SCOPED_TRACE(name.size());
            const QByteArray temporary = temporaryNameFor(name);
            EXPECT_LE(temporary.size(), NAME_MAX);
            EXPECT_TRUE(temporary.isValidUtf8());
            EXPECT_TRUE(isTemporaryOf(temporary, name));
            EXPECT_NE(temporaryNameFor(name), temporary); // its own for each save
            QByteArray neighbour = name;
            neighbour[neighbour.size() - 1] = 'y';
            EXPECT_FALSE(isTemporaryOf(temporary, neighbour));
        }
    }
}

// What killed saves of the file left goes; a save in progress keeps its
// temporary, and nothing of the user's goes, whatever it is called.
TEST(AtomicSaveTest, OnlyTheLeftoversOfKilledSavesGo) {
    QTemporaryDir dir;
    const QString path = dir.filePath("partita.pzl");
    writeFile(path, "partita");
    const QStringList leftovers = {dir.filePath(temporaryNameFor("partita.pzl")),
                                   dir.filePath(".partita.pzl.salvataggio-in-corso")};
    const QString inProgress = dir.filePath(temporaryNameFor("partita.pzl"));
    const QStringList kept = {
        path,
        inProgress,
        dir.filePath("partita.pzl.backup"),
        dir.filePath("partita.pzl.AbCdEf"),
        dir.filePath(".partita.pzl.salvataggio"),
        dir.filePath(".partita.pzl.0123456789ABCDEF.salvataggio-in-corso"),
        dir.filePath(".partita.pzl.0123456789abcdef.salvataggio-in-corso.txt"),
        dir.filePath(".partita.pzl.0123456789abcde.salvataggio-in-corso"),
        dir.filePath(temporaryNameFor("altra.pzl")),
    };
    for (const QString& file : leftovers + kept)
        if (file != path) writeFile(file, "4 2 2 2 1\r\n1024 768");
    const int held = ::open(QFile::encodeName(inProgress).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    removeSaveLeftovers(path);
    ::close(held);
    for (const QString& file : leftovers)
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    for (const QString& file : kept)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
}

} // namespace
} // namespace tasselio
