// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Replacing a file as a whole: every save writes a temporary file of its own
// beside the target and renames it over the target once it is complete and
// synced, so whoever reads the target, during any number of saves, sees one
// whole save. What a killed save leaves is recognised by its name and goes.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tasselio {

// Replaces the file at path (the file a link points to, for a link) with
// bytes. A file the user may not write is left alone. On failure nothing
// has changed and reason says why, in Italian, starting in lower case and
// without a full stop ("il disco è pieno"); it stays empty for an empty path.
bool replaceFile(const QString& path, const QByteArray& bytes, QString* reason);

// Why a save failed with the system's error number, as replaceFile says it.
QString saveFailureReason(int error);

// Removes the temporaries that killed saves of the file at path left beside
// it; a save in progress, of this program or another, keeps its own.
void removeSaveLeftovers(const QString& path);

// The name of a new temporary for the file named fileName, without a folder:
// hidden, fileName itself or, when that is too long, its start and a hash of
// it, then a random part and a fixed ending; never longer than NAME_MAX.
QByteArray temporaryNameFor(const QByteArray& fileName);
// Whether name is one temporaryNameFor(fileName) gives, or the fixed name
// that earlier versions of the program used.
bool isTemporaryOf(const QByteArray& name, const QByteArray& fileName);
// The part of a temporary's name that stands for its file: the file's name
// itself unless that was too long; nothing for a name no save gives.
std::optional<QByteArray> temporaryStemOf(const QByteArray& name);
// Removes one temporary that a killed save left, unless a save holds it.
void removeSaveLeftover(const QString& temporaryPath);

} // namespace tasselio
