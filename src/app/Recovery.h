// Autosave and recovery: while the puzzle has unsaved changes it is written
// every few minutes, and whenever the program loses the screen to another
// one, to a recovery file in the user's data folder; the next start after a
// run that did not end normally offers it back. The user's own file is
// never touched, nor `modified`.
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

class Recovery : public QObject {
  public:
    // Takes the first recovery slot no running program holds (a slot whose
    // program died is free again). Without a free slot or a data folder
    // nothing is ever saved or offered.
    Recovery(AppContext& app, QObject* parent);
    ~Recovery() override;

    // Once, at start-up before the quick start: when the slot holds the
    // puzzle of a run that did not end normally, asks whether to restore it
    // and does so with its file path and its unsaved state. True when a
    // puzzle was restored.
    bool offerOnce();

    // Writes the puzzle to the recovery file if it has unsaved changes.
    void autosave();

    // The puzzle needs no recovering any more: it was saved or discarded,
    // or the program ends normally.
    void forget();

    QString filePath() const { return filePath_; }
    QTimer timer;

  private:
    bool restore();

    AppContext& app_;
    std::unique_ptr<QLockFile> lock_;
    QString filePath_; // empty without a slot
    QByteArray lastWritten_;
    bool offered_ = false;
};

} // namespace tasselio
