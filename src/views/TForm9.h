// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The overview window: a whole table shrunk into one window, in medium or
// full definition, at half the screen or filling the desktop, and printed on
// one page. Created fresh for each modal run.
#pragma once

#include "app/AppContext.h"
#include "platform/raster/Bitmap.h"
#include "views/OverviewLayout.h"

#include <QDialog>

#include <cstdint>

class QAction;
class QFrame;
class QToolBar;
class QToolButton;

namespace tasselio {

class PrintTarget;

constexpr int overviewHelpContext = 115;

class TForm9 : public QDialog {
    Q_OBJECT
  public:
    // printer: where "Stampa panoramica" prints; without one it does nothing.
    TForm9(AppContext& app, PrintTarget* printer);
    ~TForm9() override;

    AppContext& app;
    PrintTarget* printer;

    QFrame* ControlBar1;
    QToolBar* ToolBar1;
    QToolButton* ToolButton1; // the main table
    QToolButton* ToolButton2; // the support table
    QAction* ToolButton10;    // separators
    QToolButton* ToolButton8; // medium definition
    QToolButton* ToolButton9; // full definition
    QAction* ToolButton3;
    QToolButton* ToolButton4; // print
    QAction* ToolButton5;
    QToolButton* ToolButton6; // the large size

    Bitmap overviewPicture; // the large layout's client size
    float overviewScale = 1;
    float overviewBox = 0;
    std::int16_t overviewTable = 0; // 1 main table, 2 support table, 0 none shown yet
    std::int16_t definition = 2;    // 2 medium, 3 full
    std::int32_t enlarged = 0;
    OverviewLayout largeLayout, smallLayout;
    Rect sourceRect; // the part of overviewPicture shown

    void FormCreate();
    // The table that was active last is shown.
    void FormActivate();
    // Another window of the program took over: the overview ends.
    void FormDeactivate();
    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton8Click();
    void ToolButton9Click();
    void ToolButton6Click();
    void ToolButton4Click();
    // Draws table 1 (main) or 2 (support) into overviewPicture.
    void buildOverview(std::int32_t table);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void buildToolBar();
    void applyLayout(const OverviewLayout& layout);
    void rebuildShownTable();
    void repaintNow();

    // overviewPicture stretched to the client area, as the screen shows it.
    Bitmap shown_;
    bool shownStale_ = true;
    bool activated_ = false;    // the first activation shows the active table
    bool printDialogs_ = false; // the print dialogs are up: deactivation does not count
};

// Creates the overview owned by the main window, runs it modally, destroys it.
void showOverview(AppContext& app, PrintTarget* printer);

} // namespace tasselio
