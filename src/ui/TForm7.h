// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The splash window: the title picture and the version for five seconds at
// start-up, with the presentation sound.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QTimer;

namespace tasselio {

struct AppContext;

// The 400 x 228 title picture with the version label over its lower-left
// corner, as the splash and the about box show it.
struct TitlePicture {
    QLabel* image;
    QLabel* version;
};
TitlePicture makeTitlePicture(QWidget* parent);

// The welcome sound: presentazione.wav of the working directory when it is
// there, else the one in the installation's sound folder.
QString welcomeSoundFile(const QString& soundFolder);

class TForm7 : public QDialog {
    Q_OBJECT
  public:
    // Starts the welcome sound and the five-second timer; the creator shows
    // the window modally (exec), which returns 1 when the timer closes it.
    TForm7(AppContext& app, const QString& soundFolder);

    void Timer1Timer();

    QFrame* Panel1;
    QLabel* Image1;
    QLabel* Label1;
    QTimer* Timer1;

  protected:
    // Neither Escape nor a close request shortens the five seconds.
    void reject() override {}

  private:
    void FormCreate(AppContext& app, const QString& soundFolder);
};

} // namespace tasselio
