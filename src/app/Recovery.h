// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Autosave and recovery: while the puzzle has unsaved changes it is written
// a few seconds after the player's last change, every few minutes, and
// whenever the program loses the screen to another one, to a recovery file
// in the program's state folder, never while a mouse button is down; the next
// start after a run that did not end normally offers it back. The user's
// own file is never touched, nor `modified`.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QLockFile;

namespace tasselio {

struct AppContext;

// Minutes between autosaves; TASSELIO_AUTOSAVE_SECONDS sets another interval.
constexpr int autosaveMinutes = 3;
// Seconds of quiet after a change before it is written.
constexpr int autosaveAfterChangeSeconds = 5;

class Recovery : public QObject {
  public:
    // Takes the first recovery slot no running program holds (a slot whose
    // program died is free again), brings over what dead programs of earlier
    // versions left in the old folder, and clears what killed saves left
    // beside the recovery files and the puzzle file of this slot's recovery.
    // Without a free slot or a state folder nothing is ever saved or offered.
    Recovery(AppContext& app, QObject* parent);
    ~Recovery() override;

    // Once, at start-up before the quick start: when the slot holds the
    // puzzle of a run that did not end normally, asks whether to restore it
    // and does so with its file path and its unsaved state. True when a
    // puzzle was restored; a recovery that fails is never offered again.
    bool offerOnce();

    // Writes the puzzle to the recovery file if it has unsaved changes.
    void autosave();
    // The same unless the player is in the middle of a move; then it is
    // tried again shortly.
    void autosaveWhenIdle();
    // The player changed something: it is written once a few quiet
    // seconds have passed.
    void noteChange();

    // The puzzle needs no recovering any more: it was saved or discarded,
    // or the program ends normally.
    void forget();

    QString filePath() const { return filePath_; }
    QTimer timer;       // the regular autosave
    QTimer afterChange; // once, the quiet seconds after a change
    QTimer retry;       // once, an autosave a move held up

  private:
    bool restore();
    void setAside(const QByteArray& puzzleText);

    AppContext& app_;
    std::unique_ptr<QLockFile> lock_;
    QString filePath_; // empty without a slot
    QByteArray lastWritten_;
    bool offered_ = false;
};

} // namespace tasselio
