// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Small line drawings for the container manager's tool buttons: arrows, turns,
// a shuffle, a selection frame, an export arrow and a box with plus or cross.
#include "containers/ContainerIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tasselio {
namespace {

// Paints each button picture with QPainter on a transparent pixmap. containerIcon sets up the
// painter and an ink that suits the palette, and draw picks the strokes for the icon. The helpers
// share the painter's pen: an arrow head is filled in its colour, and drawBox changes it and then
// sets the ink again. Coordinates are fixed and do not scale with containerIconSize.
constexpr QColor navy{0, 0, 128}, lightNavy{128, 128, 255};
constexpr QColor box{160, 112, 48};

// Lightness runs from 0 to 255, so buttons in the darker half get the lighter blue.
QColor inkOn(const QPalette& palette) {
    return palette.color(QPalette::Button).lightness() >= 128 ? navy : lightNavy;
}

// direction must have length 1, or the head changes size. For tip (14, 8) and direction (1, 0),
// back is (10, 8) and the other corners are (10, 11) and (10, 5).
void drawArrowHead(QPainter& p, QPointF tip, QPointF direction) {
    const QPointF side(-direction.y(), direction.x());
    const QPointF back = tip - direction * 4;
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF{tip, back + side * 3, back - side * 3});
    // Without this, rectangles drawn later would be filled.
    p.setBrush(Qt::NoBrush);
}

// Three quarters of a circle over the top, the head where the turn ends.
void drawTurn(QPainter& p, bool clockwise) {
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock. The
    // clockwise turn runs from 200 down to -50 degrees, ending at the lower right.
    p.drawArc(QRectF(3, 3, 10, 10), clockwise ? 200 * 16 : -20 * 16,
              clockwise ? -250 * 16 : 250 * 16);
    if (clockwise)
        drawArrowHead(p, {10.5, 13.5}, {-0.6, 0.8});
    else
        drawArrowHead(p, {5.5, 13.5}, {0.6, 0.8});
}

void drawBox(QPainter& p, QColor ink) {
    p.setPen(QPen(box, 1.5));
    p.drawRect(QRectF(2, 6, 12, 8));
    p.drawLine(QPointF(2, 6), QPointF(5, 3));
    p.drawLine(QPointF(14, 6), QPointF(11, 3));
    p.setPen(QPen(ink, 1.5));
}

void draw(QPainter& p, ContainerIcon icon, QColor ink) {
    switch (icon) {
    case iconPrevious:
        // The shaft ends at 5, inside the head, which reaches from 2 to 6, so no gap shows.
        p.drawLine(QPointF(13, 8), QPointF(5, 8));
        drawArrowHead(p, {2, 8}, {-1, 0});
        break;
    case iconNext:
        p.drawLine(QPointF(3, 8), QPointF(11, 8));
        drawArrowHead(p, {14, 8}, {1, 0});
        break;
    case iconTurnRight: drawTurn(p, true); break;
    case iconTurnLeft: drawTurn(p, false); break;
    case iconShuffle:
        p.drawLine(QPointF(2, 4), QPointF(11, 12));
        p.drawLine(QPointF(2, 12), QPointF(11, 4));
        drawArrowHead(p, {14, 12}, {1, 0});
        drawArrowHead(p, {14, 4}, {1, 0});
        break;
    case iconSelection:
        p.setPen(QPen(ink, 1, Qt::DotLine));
        // At half coordinates a line one unit wide covers whole pixels and stays sharp despite
        // antialiasing.
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.fillRect(QRectF(5, 5, 6, 6), ink);
        break;
    case iconExport:
        drawBox(p, ink);
        p.drawLine(QPointF(8, 11), QPointF(8, 4));
        drawArrowHead(p, {8, 1}, {0, -1});
        break;
    case iconNewContainer:
        drawBox(p, ink);
        p.drawLine(QPointF(8, 8), QPointF(8, 13));
        p.drawLine(QPointF(5.5, 10.5), QPointF(10.5, 10.5));
        break;
    case iconDeleteContainer:
        drawBox(p, ink);
        // Replaces the ink that drawBox has just set, so only the cross is red.
        p.setPen(QPen(QColor(192, 0, 0), 1.5));
        p.drawLine(QPointF(5.5, 8), QPointF(10.5, 13));
        p.drawLine(QPointF(5.5, 13), QPointF(10.5, 8));
        break;
    }
}

} // namespace

QIcon containerIcon(ContainerIcon icon, const QPalette& palette) {
    QPixmap picture(containerIconSize, containerIconSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = inkOn(palette);
    p.setPen(QPen(ink, 1.5));
    draw(p, icon, ink);
    // Painting has to be finished before the icon takes the pixmap.
    p.end();
    return QIcon(picture);
}

} // namespace tasselio
