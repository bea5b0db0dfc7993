// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// What both table windows share: a top-level scrolled window whose client
// area is a persistent canvas, the pieces lying on it in drawing order with
// their cover relation, its selection and its scroll state. The two tables
// differ only in their description.
#pragma once

#include "app/AppContext.h"
#include "model/Game.h"
#include "model/IndexList.h"
#include "platform/raster/Bitmap.h"
#include "platform/raster/Colour.h"
#include "platform/raster/Rect.h"
#include "rules/Stacking.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tasselio {

struct PieceRecord;
struct PuzzleModel;
struct SelectionGrowth;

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
    // What lies on the table, kept in the game.
    TablePlay& play;
    std::int16_t& tablePieceCount = play.tablePieceCount;
    IndexList& tablePieces = play.tablePieces; // drawing order: the head is drawn first
    std::int32_t readyForPress = 0;
    std::vector<std::int32_t> pieceOrder;          // snapshot of tablePieces for indexed loops
    std::int32_t lastScrollX = 0, lastScrollY = 0; // scroll positions at the last paint
    std::int32_t singleDragActive = 0, shiftPressActive = 0;
    std::int32_t grabOffsetX = 0, grabOffsetY = 0;
    std::int32_t pressX = 0, pressY = 0;
    std::int32_t& selectedCount = play.selectedCount;
    IndexList& selectionList = play.selectionList; // the head is the reference piece
    IndexList& joinCandidates = play.joinCandidates;
    std::int32_t& joinCandidateCount = play.joinCandidateCount;
    std::int32_t tableActive = 0; // this table was activated last
    std::int32_t resizeAlternator = 0;
    // The client area as drawn: the primitives draw here and mark what they
    // changed; the screen only ever copies from it. At a zoom it covers the
    // part of the table the view shows, at the table's own size.
    Bitmap canvas;
    // How large the view shows the table, in percent; only the trip to the
    // screen scales.
    std::int32_t zoomPercent = 100;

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
    // What the viewport shows, the changes still waiting for the display's
    // refresh included: the canvas itself at 100 %, else its scaled copy.
    const Bitmap& shownPicture();

    // The zoom, about a point of the viewport that keeps showing the same
    // spot of the table; held to the levels the table allows.
    void setZoom(std::int32_t percent, QPointF about);
    void setZoom(std::int32_t percent);
    // One level larger (+1) or smaller (-1), about the middle of the view.
    void stepZoom(std::int32_t direction);
    void stepZoom(std::int32_t direction, QPointF about);
    // The largest zoom that shows the whole table, scrolled to its corner.
    void zoomToFit();
    std::int32_t minimumZoom() const;
    // A viewport position as a client position, and back (the first client
    // position at or after it).
    QPoint clientFromViewport(QPointF at) const;
    QPoint viewportFromClient(QPoint at) const;

    // The stacking model, over this table's pieces and view.
    TableArea area() const;
    bool piecesOverlap(std::int32_t a, std::int32_t b) const;
    void ClampIntoTable(std::int32_t p);
    // A box at client position (x, y) lies wholly on the table's extent.
    bool insideTable(std::int32_t x, std::int32_t y) const;
    void CoverDrop(std::int32_t p);
    void CoverLift(std::int32_t p);
    void BringToTop(std::int32_t p);
    void rebuildPieceOrder();

    // The incremental redraw: each touches only the boxes it needs.
    void DrawPieceFresh(std::int32_t p, bool forceRebuild);
    void ErasePiece(std::int32_t p);
    // Moves p, drawn with the given outline and picture, through its save.
    void MoveSprite(std::int32_t p, std::int32_t newX, std::int32_t newY, const Bitmap& mask,
                    const Bitmap& image);
    void RaiseOnScreen(std::int32_t p, bool showSelected);
    void RebuildBackground(std::int32_t p);
    bool referenceOverlap(std::int32_t p) const;

    // Filling and emptying the table.
    void PlacePieceOnTable(std::int32_t p, bool keepLinks, bool forceRebuild);
    // PlacePieceOnTable for many pieces at once: each laid with
    // layPieceOnTable, then finishPlacing once rebuilds the order and sets the
    // caption. Nothing is shown in between, so the player sees the same.
    void layPieceOnTable(std::int32_t p, bool keepLinks, bool forceRebuild);
    // A piece arriving on the table is kept on it and drawn where it lies.
    void showArrival(std::int32_t p, bool forceRebuild);
    void finishPlacing();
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
    // The look of selected pieces changed: they are drawn again in it, and
    // the pieces over them take their saves anew.
    void repaintIfSelection();

    // The mouse front end: presses, moves and releases of the viewport.
    void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, std::int32_t x,
                       std::int32_t y);
    void FormMouseMove(Qt::KeyboardModifiers shift, std::int32_t x, std::int32_t y);
    void FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, std::int32_t x,
                     std::int32_t y);
    // The pointer's client position when the double-click came.
    void FormDblClick(std::int32_t x, std::int32_t y);

    // The least covered piece whose body holds the point, the earliest in
    // drawing order among equals; -1 for none. PieceAtBody excludes the
    // body's edges, PieceAtPoint includes its left and top edges.
    std::int32_t PieceAtBody(std::int32_t x, std::int32_t y) const;
    std::int32_t PieceAtPoint(std::int32_t x, std::int32_t y) const;

    // Picking up, dragging and dropping one piece.
    void LeftPress(std::int32_t x, std::int32_t y, bool shift);
    void DragMove(std::int32_t x, std::int32_t y);
    void Drop(std::int32_t p);

    // A drop's join by the join rules, within one unit, snapped on screen.
    void JoinOnDrop(std::int32_t p);
    // On the main table, after a join or a transfer: the completion window
    // when the table holds the whole picture.
    void showCompletionIfWhole();
    // Every piece lies on this table in one group that shows the picture.
    bool pictureComplete() const;

    // Rotation with the right button: d is +1 clockwise, -1 anticlockwise.
    void RotateAt(std::int32_t x, std::int32_t y, std::int32_t d);
    void RotateSingle(std::int32_t p, std::int32_t d);
    void RotateGroup(std::int32_t p, std::int32_t d);
    // A join beyond an edge: p's group moves back inside by the overhang.
    void keepGroupInside(std::int32_t p);

    // The net, Shift-click and group selection.
    void LassoPress(std::int32_t x, std::int32_t y);
    void LassoMove(std::int32_t x, std::int32_t y);
    void LassoRelease();
    void ShiftRelease(std::int32_t p);
    void SelectGroup(std::int32_t p, bool draw);

    // The double-click: the selection of this table or of the other one to
    // the pointer, or the piece shown in the container manager.
    void DoubleClickAction(std::int32_t x, std::int32_t y);

    // The search tool's pick of a model piece.
    void SearchPress();
    void SearchRelease(std::int32_t x, std::int32_t y);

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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    PuzzleModel& model() const;
    void updateScrollRanges();
    // The viewport without scroll bars.
    QSize wholeViewportSize() const;
    // The scroll ranges for the viewport as the scroll bars leave it, until
    // the bars that come or go no longer change it.
    void settleScrollRanges();
    // The canvas takes the size and place the view now has on the table:
    // what it showed before and still shows keeps its pixels, the rest is
    // painted; the pieces follow the scroll in the first of those paints.
    void followScroll();
    // The canvas for a viewport of that size at a zoom: the part of the
    // table it shows, held to the table's extent beyond the viewport's own
    // size.
    QSize canvasSizeFor(QSize viewportSize, std::int32_t percent) const;
    // The zoom goes to the status strip while this table is the current one.
    void showZoom();
    // The whole viewport drawn again from the canvas at the zoom.
    void rescaleScreen();
    // The middle button drags the view.
    void panTo(QPointF at);
    // What the canvas operations changed goes to the screen, at most once
    // per display refresh: a change that comes sooner waits for the rest of
    // the interval, gathered with those after it. A display shows no more
    // than that, and every trip to the screen costs a round trip to the X
    // server, however small the change.
    void showChanges();
    void sendChangesToScreen();
    // Draws p in place with its mask and the chosen look, over what lies there.
    void drawPieceLook(std::int32_t p, bool selectedLook);
    // The boxes of pieces whose look changed, drawn again with every piece
    // that reaches into them, in stacking order and each in its own look;
    // the saves of the pieces over them follow.
    void redrawLooks(const std::vector<std::int32_t>& changed);
    void forgetLooksOutOfView(const std::vector<std::int32_t>& changed);
    // A save just retaken from the canvas holds only what is in view: when
    // the box reaches beyond, it counts as partial, so that the paint that
    // shows the rest takes that part.
    void limitSaveToView(std::int32_t p);
    void placeWhenMinimised();
    // Re-enables the commands that group-selection mode disables (they stay
    // off while there is no puzzle).
    void endGroupSelection();
    void clearDragFlags();
    // The grab offset a selection just grown asks for, when it asks for one.
    void holdSelection(const SelectionGrowth& growth);
    // The first piece whose body holds the point and is the least covered.
    template <class Inside> std::int32_t leastCoveredAt(Inside&& inside) const;
    // Moves p to (tx, ty) on screen through its background save.
    void snapOnScreen(std::int32_t p, std::int32_t tx, std::int32_t ty);
    // The source's selection comes to the pointer on this table; true when
    // its reference piece joined there.
    bool bringSelection(TableWindow& source, std::int32_t x, std::int32_t y);
    void drawLassoFrame();
    // p's picture leaves the canvas and its save goes: p is leaving the table.
    void takeOffCanvas(std::int32_t p);
    // Lays a group taken into the selection by SelectGroup again: every
    // member erased where it lies, from the top down, then moved by move,
    // then drawn afresh from the bottom up; the selection ends.
    void relayGroup(const std::vector<PieceIndex>& group, const std::function<void()>& move);
    void endGroupBorrow();
    // Builds p's outline and picture in the scratch bitmaps and keeps a copy
    // for the drag.
    void takeDragSprite(std::int32_t p);

    // The dragged piece as the drag draws it. The model's scratch mask and
    // image serve every other drawing in between, so a move would otherwise
    // have to build them again.
    struct DragSprite {
        Bitmap mask, image;
        std::int32_t piece = -1;
        std::uint8_t rotation = 0;
    };
    DragSprite dragSprite_;
    Rect changesForScreen_;
    // What the viewport shows at a zoom other than 100 %; empty at 100 %.
    Bitmap screen_;
    // The net is being drawn on this table; shrunk, its dotted frame would
    // fade into the blocks, so the screen draws it again over them.
    bool netHeld_ = false;
    // Where a pan by the middle button began, on the viewport and the table.
    std::optional<QPointF> panFrom_;
    QPoint panScrollFrom_;
    // The part of a wheel's notch turned with Ctrl that has not zoomed yet.
    int zoomWheelTurn_ = 0;
    QElapsedTimer lastScreenTrip_;
    QTimer* screenPacer_ = nullptr;
    bool resizingClient_ = false;
    // The zoom or the view changed: the whole screen is drawn again once the
    // canvas has followed, whatever it did.
    bool screenStale_ = false;
    // Where the window was before it was moved as a minimised window; it
    // goes back there when restored.
    QPoint positionBeforeMinimisedMove_;
    bool movedWhileMinimised_ = false;
};

} // namespace tasselio
