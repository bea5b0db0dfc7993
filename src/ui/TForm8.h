// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The status strip: a borderless window along the bottom of the screen with
// a message panel and the elapsed-time clock of the current puzzle.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

class QLabel;
class QTimer;

namespace tasselio {

struct AppContext;
struct PuzzleModel;

class TForm8 : public QWidget {
    Q_OBJECT
  public:
    // Placed along the bottom of the screen's work area and shown at once:
    // the strip is visible for the whole run. The clock is stopped.
    TForm8(AppContext& app, PuzzleModel& model, QWidget* parent = nullptr);

    void startClock();
    // Also empties the time panel.
    void stopClock();

    // Panel 0: what the program is busy with; panel 1: the elapsed time.
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    int panelWidth(int panel) const;
    // At the right of panel 0, beside its messages: how far the picture has
    // come on the main table, counted again now (empty while the clock is
    // stopped: there is no puzzle),
    // and the zoom of the current table when it is not 100 %.
    void showProgress();
    void setZoomText(const QString& text);
    QString progressText() const;
    QString zoomText() const;
    // Long operations process no events: this paints the strip at once.
    void repaintNow();

    // The one-second tick of Timer1.
    void Timer1Timer();

    // Seconds of play while the clock runs: the saved time plus the time
    // since the start, held at the longest time a puzzle file can hold.
    std::int32_t elapsedSeconds() const;

    std::uint32_t startTick = 0; // tick count when the clock was last started
    std::int32_t running = 0;

    QWidget* Panel1;
    QWidget* StatusBar1;
    QTimer* Timer1;

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FormResize();
    void setPanelWidths(int windowWidth);
    void placeAtScreenBottom();
    void placeReadouts();

    AppContext& app_;
    PuzzleModel& model_;
    QLabel* panels_[2];
    QLabel* progress_;
    QLabel* zoom_;
};

// "Pezzi al loro posto: N / T (P %)" for N pieces in place out of T.
QString progressReadout(std::int32_t inPlace, std::int32_t total);

// "Tempo trascorso: H.MM.SS" for a number of seconds.
QString elapsedTimeText(std::int64_t seconds);

} // namespace tasselio
