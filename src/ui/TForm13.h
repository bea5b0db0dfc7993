// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The quick-start window: new puzzle, open puzzle, help, and the choice of
// not showing the window at later start-ups. Its status bar shows the long
// part of every hint of the program.
#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace tasselio {

struct AppContext;
struct PuzzleModel;

// A hint is "short|long": the tool tip shows the short part, the quick-start
// status bar the long one. A hint without "|" is both.
QString hintShortPart(const QString& hint);
QString hintLongPart(const QString& hint);
// The tool tip gets the short part, the status tip the whole hint.
void setHint(QWidget* widget, const QString& hint);
// The status tips that reach widget go on to the quick-start window: set by
// setHint, and for a widget that receives the hints of others (the button a
// menu drops from receives those of the menu's items).
void relayHints(QWidget* widget);
// A button showing only an icon: the short part of its hint is also the name
// a screen reader announces.
void setIconButtonHint(QAbstractButton* button, const QString& hint);

class TForm13 : public QDialog {
    Q_OBJECT
  public:
    // From here on, the status tips of every widget of the program reach
    // DisplayHint. Not shown until the main window shows it.
    TForm13(AppContext& app, PuzzleModel& model);
    ~TForm13() override;

    void DisplayHint(const QString& hint);
    void ToolButton1Click();
    void ToolButton2Click();
    void BitBtn1Click();
    void CheckBox1Click();

    // Set by the main window: its new-puzzle and open-puzzle commands.
    std::function<void()> onNewPuzzle;
    std::function<void()> onOpenPuzzle;

    QFrame* Panel2;
    QLabel* Image2;
    QFrame* Panel1;
    QToolBar* ToolBar1;
    QToolButton* ToolButton1;
    QToolButton* ToolButton2;
    QFrame* Panel3;
    QLabel* Image1;
    QFrame* GroupBox1;
    QCheckBox* CheckBox1;
    QPushButton* BitBtn1;
    QFrame* Panel4;
    QStatusBar* StatusBar1;

    // Closes the window for the rest of the run, as the new and open commands do.
    void dismiss();

  protected:
    // Return presses the focused button rather than the default one (help).
    void keyPressEvent(QKeyEvent* event) override;
    // The close box and Escape both end here: the window stays away for the
    // rest of the run.
    void reject() override;
    void changeEvent(QEvent* event) override;

  private:
    void FormCreate();
    void FormClose();
    void buildLayout();
    void reserveHintWidth();

    AppContext& app_;
    PuzzleModel& model_;
};

} // namespace tasselio
