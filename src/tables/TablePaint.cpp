// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The full paint of a table region, with the background saves it takes along
// the way, and the canvas's way to the screen: scrolling shifts the canvas
// and paints only the strips it uncovers; the paint event only copies.
#include "tables/TableWindow.h"

#include "model/PuzzleModel.h"
#include "platform/BitmapView.h"
#include "platform/WaitCursor.h"
#include "platform/raster/Canvas.h"
#include "platform/raster/ZoomCopy.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tasselio {
namespace {

QRect toQRect(const Rect& r) {
    return {r.left, r.top, r.width(), r.height()};
}

// Moves every pixel by (dx, dy); what comes in from outside is left as it was.
void shiftPixels(Bitmap& bitmap, std::int32_t dx, std::int32_t dy) {
    const std::int32_t w = bitmap.width(), h = bitmap.height();
    // A shift by the full width or height leaves nothing to keep; past this line at least one
    // column and one row move.
    if (std::abs(dx) >= w || std::abs(dy) >= h) return;
    const std::int32_t count = w - std::abs(dx);
    // With w = 100 and dx = -30, 70 pixels go from column 30 to column 0; with dx = 30, from 0 to
    // 30.
    const std::int32_t from = dx < 0 ? -dx : 0, to = dx < 0 ? 0 : dx;
    auto moveRow = [&](std::int32_t y) {
        std::memmove(bitmap.row(y + dy) + to, bitmap.row(y) + from,
                     std::size_t(count) * sizeof(Pixel));
    };
    // The row order makes sure a row is read before the move writes over it: top down when moving
    // up, bottom up when moving down.
    if (dy <= 0)
        for (std::int32_t y = -dy; y < h; ++y)
            moveRow(y);
    else
        for (std::int32_t y = h - 1 - dy; y >= 0; --y)
            moveRow(y);
    bitmap.changed = unionRect(bitmap.changed, bitmap.bounds());
}

bool puzzleCanBeDrawn(const PuzzleModel& m) {
    return m.puzzlePicture && m.pieceImage && m.rotationWork && m.tableWork1;
}

} // namespace

void TableWindow::PaintTable(const Rect& clip) {
    PuzzleModel& m = model();
    WaitCursor hourglass;
    readyForPress = 0;
    rebuildPieceOrder();
    const Rect c = intersectRect(clip, clientRect());
    canvas.canvas.brushStyle = BrushStyle::Solid;
    canvas.canvas.brushColour = m.tableColour;
    fillRect(canvas, c);

    const bool drawing = !pieceOrder.empty() && puzzleCanBeDrawn(m);
    if (drawing) {
        canvas.canvas.stretchMode = StretchMode::ColorOnColor;
        m.tableWork1->setSize(m.sizeUnit6, m.sizeUnit6);
    }
    const std::int32_t dx = horizontalPosition() - lastScrollX;
    const std::int32_t dy = verticalPosition() - lastScrollY;
    for (std::size_t k = 0; k < pieceOrder.size(); ++k) {
        const std::int32_t p = pieceOrder[k];
        PieceRecord& piece = m.pieces[p];
        if (drawing && k + 1 < pieceOrder.size()) {
            // The next piece's blocks lie anywhere on the canvas and the
            // picture: start fetching them while this one is drawn, if the
            // paint reaches it (a strip reaches few of the pieces).
            const std::int32_t next = pieceOrder[k + 1];
            const PieceRecord& n = m.pieces[next];
            const Rect nextBox = m.pieceBox.translated(n.x - dx, n.y - dy);
            if (!intersectRect(nextBox, c).isEmpty()) {
                prefetchBlock(canvas, nextBox);
                prefetchBlock(*m.puzzlePicture, m.pictureCell(next));
            }
        }
        piece.x -= dx;
        piece.y -= dy;
        if (!drawing) continue;
        const Rect box = m.pieceBox.translated(piece.x, piece.y);
        const Rect visible = intersectRect(box, c);
        const Rect part = visible.translated(-piece.x, -piece.y);
        if (part.isEmpty()) {
            if (intersectRect(box, clientRect()).isEmpty()) {
                piece.cacheComplete = 0;
                piece.backgroundCache.reset();
            }
            continue;
        }
        buildPieceMask(m, p);
        if (piece.cacheComplete == 0) {
            if (!piece.backgroundCache) {
                piece.backgroundCache = std::make_unique<Bitmap>(m.sizeUnit6, m.sizeUnit6);
                captureMasked(*piece.backgroundCache, m.pieceMask, canvas, piece.x, piece.y, part);
            } else {
                // The parts captured before win over this capture.
                Bitmap& work = *m.tableWork1;
                work.canvas.copyMode = CopyMode::SourceCopy;
                drawBitmap(work, 0, 0, *piece.backgroundCache);
                captureMasked(*piece.backgroundCache, m.pieceMask, canvas, piece.x, piece.y, part);
                copyRect(*piece.backgroundCache, piece.cachedRect, work, piece.cachedRect);
            }
        }
        piece.cachedRect = part;
        if (part == m.pieceBox) piece.cacheComplete = 1;
        piece.selected ? buildSelectedPieceImage(m, p) : buildPieceImage(m, p);
        drawMasked(canvas, piece.x, piece.y, m.pieceMask, *m.pieceImage, part);
    }
    lastScrollX = horizontalPosition();
    lastScrollY = verticalPosition();
    readyForPress = 1;
    m.currentTable = tableNumber();
    showZoom();
    showChanges();
}

void TableWindow::repaintTable() {
    // While hidden, the positions and the last scroll position both stay as they are, so the next
    // paint still finds the full scroll.
    if (onScreen()) PaintTable(clientRect());
}

bool TableWindow::onScreen() const {
    return viewport()->isVisible();
}

namespace {

// The canvas moved from the table area before to the area after: the part
// both hold keeps its pixels, the rest is left for the paint.
void reframe(Bitmap& canvas, const Rect& before, const Rect& after) {
    if (before.width() == after.width() && before.height() == after.height()) {
        shiftPixels(canvas, before.left - after.left, before.top - after.top);
        return;
    }
    const Rect kept = intersectRect(before, after);
    Bitmap fresh(after.width(), after.height(), canvas.pixelFormat(), uninitialised);
    fresh.canvas = canvas.canvas;
    for (std::int32_t y = kept.top; y < kept.bottom; ++y)
        std::memcpy(fresh.row(y - after.top) + (kept.left - after.left),
                    canvas.row(y - before.top) + (kept.left - before.left),
                    std::size_t(kept.width()) * sizeof(Pixel));
    fresh.changed = fresh.bounds();
    canvas = std::move(fresh);
}

} // namespace

void TableWindow::followScroll() {
    if (resizingClient_) return; // the end of the resize follows
    resizingClient_ = true;
    settleScrollRanges();
    resizingClient_ = false;
    const QSize size = canvasSizeFor(viewport()->size(), zoomPercent);
    const std::int32_t h = horizontalPosition(), v = verticalPosition();
    const Rect before{lastScrollX, lastScrollY, lastScrollX + canvas.width(),
                      lastScrollY + canvas.height()};
    const Rect after{h, v, h + size.width(), v + size.height()};
    if (!onScreen()) { // the paint at the next showing follows the scroll
        canvas.setSize(size.width(), size.height());
        return;
    }
    const bool screenFits = zoomPercent == 100 || (screen_.width() == viewport()->width() &&
                                                   screen_.height() == viewport()->height());
    if (before == after) {
        if (!screenFits || screenStale_) rescaleScreen();
        return;
    }
    // Zoomed, the whole screen is scaled again at the end: the paints on the
    // way need not go there.
    if (zoomPercent != 100) screenStale_ = true;
    // A net being drawn keeps its corners on the table: its frame leaves the
    // canvas before the pixels move and comes back where the view shows it.
    PuzzleModel& m = model();
    const bool net = netHeld_ && m.lassoToolState == 2;
    if (net) drawFocusRect(canvas, m.lassoRect.normalized());
    const Rect kept = intersectRect(before, after);
    if (kept.isEmpty()) {
        canvas.setSize(size.width(), size.height());
        PaintTable(clientRect());
    } else {
        reframe(canvas, before, after);
        const Rect k = kept.translated(-h, -v);
        const std::int32_t w = canvas.width(), ht = canvas.height();
        const Rect strips[] = {{0, 0, w, k.top},
                               {0, k.bottom, w, ht},
                               {0, k.top, k.left, k.bottom},
                               {k.right, k.top, w, k.bottom}};
        bool painted = false;
        for (const Rect& strip : strips) {
            if (strip.isEmpty()) continue;
            PaintTable(strip);
            painted = true;
        }
        // The first paint moves the pieces; an empty one still does that.
        if (!painted && (h != lastScrollX || v != lastScrollY)) PaintTable({});
    }
    if (net) {
        m.lassoRect = m.lassoRect.translated(before.left - h, before.top - v);
        drawLassoFrame();
    }
    if (zoomPercent != 100 || screenStale_) rescaleScreen();
}

void TableWindow::scrollContentsBy(int, int) {
    followScroll();
}

namespace {

// The display's refresh interval; 60 Hz where the screen does not say.
std::int64_t refreshMilliseconds(const QWidget& widget) {
    const qreal hertz = widget.screen() ? widget.screen()->refreshRate() : 0;
    // 144 Hz gives 6 ms after truncation; rates under 30, the unknown 0 among them, give 16.
    return hertz >= 30 ? std::max<std::int64_t>(1, std::int64_t(1000 / hertz)) : 16;
}

} // namespace

void TableWindow::showChanges() {
    if (canvas.changed.isEmpty()) return;
    changesForScreen_ = unionRect(changesForScreen_, canvas.changed);
    if (screenPacer_->isActive()) return;
    // At 16 ms a frame, a change 5 ms after the last trip waits 11 ms; the first one goes out at
    // once. Changes made meanwhile join changesForScreen_.
    const std::int64_t wait =
        lastScreenTrip_.isValid() ? refreshMilliseconds(*this) - lastScreenTrip_.elapsed() : 0;
    if (wait > 0)
        screenPacer_->start(int(wait));
    else
        sendChangesToScreen();
}

void TableWindow::sendChangesToScreen() {
    if (changesForScreen_.isEmpty() || (zoomPercent != 100 && screenStale_)) return;
    if (zoomPercent == 100) {
        viewport()->update(toQRect(changesForScreen_));
    } else {
        // The scaled copy takes the changes now; the canvas's record of
        // them is spent.
        const Rect area =
            intersectRect(zoomedArea(changesForScreen_, zoomPercent), screen_.bounds());
        zoomCopy(screen_, area, canvas, zoomPercent, pixelFromColour(model().tableColour));
        canvas.changed = {};
        viewport()->update(toQRect(area));
    }
    changesForScreen_ = {};
    lastScreenTrip_.start();
}

void TableWindow::rescaleScreen() {
    changesForScreen_ = {};
    screenStale_ = false;
    if (zoomPercent == 100) {
        screen_ = Bitmap();
    } else {
        screen_.setSize(viewport()->width(), viewport()->height());
        zoomCopy(screen_, screen_.bounds(), canvas, zoomPercent,
                 pixelFromColour(model().tableColour));
        canvas.changed = {};
    }
    viewport()->update();
    lastScreenTrip_.start();
}

const Bitmap& TableWindow::shownPicture() {
    changesForScreen_ = unionRect(changesForScreen_, canvas.changed);
    screenPacer_->stop();
    sendChangesToScreen();
    return zoomPercent == 100 ? canvas : screen_;
}

void TableWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QImage image = viewAsImage(std::as_const(zoomPercent == 100 ? canvas : screen_));
    for (const QRect& r : event->region())
        painter.drawImage(r.topLeft(), image, r);
    canvas.changed = {};
    if (zoomPercent < 100 && netHeld_ && model().lassoToolState == 2) {
        // Dashes of black on white show on any picture, as the inverted
        // frame does at full size.
        const Rect net = zoomedArea(model().lassoRect.normalized(), zoomPercent);
        const QRect frame(net.left, net.top, net.width() - 1, net.height() - 1);
        painter.setPen(QPen(Qt::white));
        painter.drawRect(frame);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(frame);
    }
}

} // namespace tasselio
