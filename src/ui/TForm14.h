// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The completion window: congratulates the player, states the playing time
// and plays the completion sound one second after it becomes active.
#pragma once

#include <QDialog>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace tasselio {

struct AppContext;
struct PuzzleModel;

class TForm14 : public QDialog {
    Q_OBJECT
  public:
    // Lives for the whole run; shown (not modally) when a puzzle is completed.
    TForm14(AppContext& app, PuzzleModel& model);

    // Each activation: the time so far, when the clock runs, and the sound.
    void FormActivate();
    // Fires once: the completion sound.
    void Timer1Timer();
    void Button1Click();
    // The completion was taken back: the window closes, its sound unplayed.
    void withdraw();
    // Shows the overview of the table through onShowOverview, when set.
    void BitBtn1Click();

    // Set by the main window: shows the table overview modally.
    std::function<void()> onShowOverview;

    QFrame* Panel2;
    QLabel* Image2;
    QFrame* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button1;
    QPushButton* BitBtn1;
    QTimer* Timer1;

  protected:
    bool event(QEvent* event) override;

  private:
    AppContext& app_;
    PuzzleModel& model_;
};

} // namespace tasselio
