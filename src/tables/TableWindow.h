// What both table windows share: a top-level scrolled window whose client
// area is a persistent canvas, the pieces lying on it in drawing order with
// their cover relation, its selection and its scroll state. The two tables
// differ only in their description.
#pragma once

#include "app/AppContext.h"
#include "model/IndexList.h"
#include "platform/raster/Bitmap.h"
#include "platform/raster/Colour.h"
#include "platform/raster/Rect.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <vector>

namespace tasselio {

struct PuzzleModel;

struct TableDescription {
    const char* objectName;
    const char* caption; // the caption at design time, and after ResetTable
    const char* name;    // how captions name the table
    std::uint8_t place;  // the place code of a piece lying on this table
    std::int32_t number; // 1 main table, 2 support table: the currentTable value it sets
    QRect designFrame;   // position and size at design time, until the tables are placed
};

constexpr int tableHelpContext = 100;

class TableWindow : public QAbstractScrollArea {
    Q_OBJECT
  public:
    TableWindow(AppContext& app, const TableDescription& description);
    ~TableWindow() override;

    AppContext& app;
    const TableDescription& description;
    TableWindow* otherTable = nullptr;

    std::int32_t invalidateOnResize = 0; // a maximise: the next resize repaints everything
    std::int32_t extentWidth = 0, extentHeight = 0; // the virtual size of the table
    std::int16_t tablePieceCount = 0;
    IndexList tablePieces; // drawing order: the head is drawn first
    std::int32_t readyForPress = 0;
    std::vector<std::int32_t> pieceOrder;          // snapshot of tablePieces for indexed loops
    std::int32_t lastScrollX = 0, lastScrollY = 0; // scroll positions at the last paint
    std::int32_t singleDragActive = 0, shiftPressActive = 0;
    std::int32_t grabOffsetX = 0, grabOffsetY = 0;
    std::int32_t pressX = 0, pressY = 0;
    std::int32_t selectedCount = 0;
    IndexList selectionList; // the head is the reference piece
    IndexList joinCandidates;
    std::int32_t joinCandidateCount = 0;
    std::int32_t tableActive = 0; // this table was activated last
    std::int32_t resizeAlternator = 0;
    // The client area as drawn: the primitives draw here and mark what they
    // changed; the screen only ever copies from it.
    Bitmap canvas;

    std::int32_t tableNumber() const;
    std::int32_t horizontalPosition() const;
    std::int32_t verticalPosition() const;
    // Sets the virtual size and both scroll ranges.
    void setExtent(std::int32_t width, std::int32_t height);
    Rect clientRect() const;

    // Painting: the background and the pieces inside clip, taking the
    // background saves of the pieces it draws.
    void PaintTable(const Rect& clip);
    // Everything drawn anew, as when the window is invalidated; a hidden
    // window paints when it is shown.
    void repaintTable();
    // Paints reach the screen; a hidden window is painted when shown.
    bool onScreen() const;

    // The stacking model.
    bool piecesOverlap(std::int32_t a, std::int32_t b) const;
    void ClampIntoTable(std::int32_t p);
    void CoverDrop(std::int32_t p);
    void CoverLift(std::int32_t p);
    void BringToTop(std::int32_t p);
    void rebuildPieceOrder();

    // The incremental redraw: each touches only the boxes it needs.
    void DrawPieceFresh(std::int32_t p, bool forceRebuild);
    void ErasePiece(std::int32_t p);
    void MoveSprite(std::int32_t p, std::int32_t newX, std::int32_t newY);
    void RaiseOnScreen(std::int32_t p, bool showSelected);
    void RebuildBackground(std::int32_t p);
    bool referenceOverlap(std::int32_t p) const;

    // Filling and emptying the table.
    void PlacePieceOnTable(std::int32_t p, bool keepLinks, bool forceRebuild);
    void MoveSelectionToContainer(std::int32_t k);
    void ResetTable();
    void TableCaption();

    // Selecting and deselecting every loose piece of the table.
    void SelectAll();
    void DeselectAll();

    // The table's background colour, shared by both tables. The saved
    // backgrounds under the pieces no longer hold it, so they are dropped and
    // retaken by the repaint.
    void setBackgroundColour(Colour colour);
    // The look of selected pieces changed.
    void repaintIfSelection();

    // Window events.
    void FormActivate();
    void FormDeactivate();
    void FormResize();
    // The proposed outer size of a resize, adjusted.
    void FormCanResize(int& newWidth, int& newHeight);
    void FormCanResize(int& newWidth, int& newHeight, int currentWidth, int currentHeight);
    // The outer width of a maximised window on this window's screen.
    int maximisedWidth() const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    PuzzleModel& model() const;
    // The canvas follows the client area; new area is painted, or all of it
    // when the resize moved the scroll positions.
    void clientResized();
    void updateScrollRanges();
    // The canvas content moves against the scroll and the uncovered strips
    // are painted; the pieces follow the scroll in the first of those paints.
    void followScroll();
    // What the canvas operations changed goes to the screen.
    void showChanges();
    // Calls f for every other piece of the table that p overlaps, in list order.
    template <class F> void forEachOverlapping(std::int32_t p, F&& f) const;
    // Draws p in place with its mask and the chosen look, over what lies there.
    void drawPieceLook(std::int32_t p, bool selectedLook);
    void placeWhenMinimised();

    bool resizingClient_ = false;
    bool scrolledDuringResize_ = false;
    // Where the window was before it was moved as a minimised window; it
    // goes back there when restored.
    QPoint positionBeforeMinimisedMove_;
    bool movedWhileMinimised_ = false;
};

} // namespace tasselio
