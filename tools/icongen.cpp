// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Draws the main window's 16 x 16 tool-bar images (ImageList1) and the
// program's 32 x 32 cursors, with their hot spots in the PNG text, and writes
// the resource list naming them: icongen [output folder], by default
// resources/icons.
#include "app/TForm1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

using namespace tasselio;

namespace {

// Paints small pictures with QPainter, one function per picture, and saves them as files. Two
// tables hold these functions: one is indexed by tool-bar image number, the other joins a cursor's
// resource, hot spot and function. main walks both; render gives a function a fresh transparent
// canvas, and the file name comes from the path under which the application looks the picture up.
// Coordinates are pixels from the top left corner, and later shapes cover earlier ones, so the
// order of calls inside a function matters. The first file that cannot be written ends the run
// with status 1, and those already saved stay.
const QColor ink(0x20, 0x20, 0x28);
const QColor paper(0xFA, 0xFA, 0xF5);
const QColor orange(0xF2, 0x8C, 0x28);
const QColor teal(0x2A, 0x9D, 0x8F);
const QColor blue(0x2F, 0x6D, 0xB5);
const QColor felt(0x3C, 0x8D, 0x4A);
const QColor wood(0xC8, 0x96, 0x5A);
const QColor cardboard(0xC9, 0x9A, 0x5B);
const QColor folder(0xF0, 0xC0, 0x40);
const QColor red(0xD0, 0x3A, 0x30);

QPen pen(const QColor& colour, qreal width = 1.0) {
    QPen p(colour, width);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

// A jigsaw piece of side s at (x, y) with a knob on the right and on the top.
QPainterPath piece(qreal x, qreal y, qreal s) {
    QPainterPath body;
    body.addRect(x, y, s, s);
    // The knob's centre lies 0.55 r outside the side, so part of the circle sinks into the body
    // and forms a neck. A piece therefore needs about 0.34 s of extra room above and to the right:
    // with s = 10, r is 2.2 and the knob ends at 10 + 1.21 + 2.2 = 13.41.
    const qreal r = 0.22 * s;
    QPainterPath knobs;
    knobs.addEllipse(QPointF(x + s + r * 0.55, y + s / 2), r, r);
    knobs.addEllipse(QPointF(x + s / 2, y - r * 0.55), r, r);
    // Uniting the shapes leaves a single outline; stroking them separately would draw seams across
    // the necks.
    return body.united(knobs).simplified();
}

// (x, y) is the corner of the square body, without the knobs. The pen and brush set here stay in
// the painter, so a caller that draws on must set its own.
void drawPiece(QPainter& p, qreal x, qreal y, qreal s, const QColor& colour) {
    p.setPen(pen(colour.darker(170), 0.8));
    p.setBrush(colour);
    p.drawPath(piece(x, y, s));
}

// A window with a title bar, filled with the given colour.
void drawWindow(QPainter& p, const QRectF& r, const QColor& fill) {
    p.setPen(pen(ink, 1));
    p.setBrush(fill);
    p.drawRect(r);
    // The outline reaches half a pixel into r. Starting the bar there keeps the top and left lines
    // visible.
    p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 0.5, 2.5), blue);
}

void drawPage(QPainter& p) {
    QPainterPath page;
    // Half coordinates keep one-pixel lines sharp under antialiasing: a line at 3.5 covers exactly
    // 3 to 4, while one at 3 would spread over two columns in a paler tone.
    page.moveTo(3.5, 1.5);
    page.lineTo(10.5, 1.5);
    page.lineTo(13.5, 4.5);
    page.lineTo(13.5, 14.5);
    page.lineTo(3.5, 14.5);
    page.closeSubpath();
    p.setPen(pen(ink));
    p.setBrush(paper);
    p.drawPath(page);
    p.drawPolyline(QPolygonF({QPointF(10.5, 1.5), QPointF(10.5, 4.5), QPointF(13.5, 4.5)}));
}

void drawNewPuzzle(QPainter& p) {
    drawPage(p);
    drawPiece(p, 5, 7.5, 5, orange);
}

void drawOpenPuzzle(QPainter& p) {
    p.setPen(pen(folder.darker(160)));
    // The back of the folder goes first, in a darker tone; the front flap then covers its lower
    // part and shares its bottom corners.
    p.setBrush(folder.darker(115));
    p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(13.5, 5),
                             QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
    p.setBrush(folder);
    p.drawPolygon(
        QPolygonF({QPointF(1.5, 13.5), QPointF(4, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5)}));
}

// The parts are fractions of r, so the same disk serves at side 13 and at side 11. The label stops
// half a pixel above the bottom of r to spare the outline: for side 13 it runs from 9.3 to 14,
// where the line begins.
void drawFloppy(QPainter& p, const QRectF& r) {
    p.setPen(pen(ink));
    p.setBrush(blue);
    p.drawRoundedRect(r, 1, 1);
    p.fillRect(
        QRectF(r.left() + r.width() * 0.25, r.top() + 0.5, r.width() * 0.5, r.height() * 0.35),
        QColor(0xD8, 0xD8, 0xD8));
    p.fillRect(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.6, r.width() * 0.6,
                      r.height() * 0.4 - 0.5),
               paper);
}

void drawSave(QPainter& p) {
    drawFloppy(p, QRectF(1.5, 1.5, 13, 13));
}

void drawSaveAs(QPainter& p) {
    drawFloppy(p, QRectF(0.5, 0.5, 11, 11));
    p.setPen(pen(ink, 1));
    p.setBrush(orange);
    p.drawPolygon(QPolygonF(
        {QPointF(8, 15), QPointF(8.5, 12.5), QPointF(14, 7), QPointF(15.5, 8.5), QPointF(10, 14)}));
}

void drawExit(QPainter& p) {
    p.setPen(pen(ink));
    p.setBrush(wood);
    p.drawRect(QRectF(2.5, 1.5, 7, 13));
    p.setBrush(ink);
    p.drawEllipse(QPointF(8, 8), 0.6, 0.6);
    p.setPen(pen(red, 1.6));
    p.drawLine(QPointF(10, 8), QPointF(15, 8));
    // The pen is 1.6 wide, so the rounded tip reaches 15.2 + 0.8 = 16, the edge of the picture.
    p.drawPolyline(QPolygonF({QPointF(12.8, 5.5), QPointF(15.2, 8), QPointF(12.8, 10.5)}));
}

void drawMainTable(QPainter& p) {
    drawWindow(p, QRectF(0.5, 1.5, 15, 13), felt);
    drawPiece(p, 3, 7.5, 4, orange);
    drawPiece(p, 9, 8.5, 4, teal);
}

void drawSupportTable(QPainter& p) {
    drawWindow(p, QRectF(2.5, 3.5, 11, 10), wood);
    drawPiece(p, 6, 8, 3.5, teal);
}

void drawContainers(QPainter& p) {
    p.setPen(pen(cardboard.darker(170)));
    p.setBrush(cardboard);
    p.drawRect(QRectF(2.5, 6.5, 11, 8));
    p.setBrush(cardboard.lighter(115));
    p.drawPolygon(
        QPolygonF({QPointF(2.5, 6.5), QPointF(0.5, 3.5), QPointF(6.5, 3.5), QPointF(8, 6.5)}));
    p.drawPolygon(
        QPolygonF({QPointF(8, 6.5), QPointF(9.5, 3.5), QPointF(15.5, 3.5), QPointF(13.5, 6.5)}));
    drawPiece(p, 6, 1.5, 3.5, orange);
}

void drawReferenceImage(QPainter& p) {
    p.setPen(pen(wood.darker(160)));
    p.setBrush(QColor(0x9E, 0xD0, 0xF0));
    p.drawRect(QRectF(0.5, 2.5, 15, 11));
    // Without a pen the sun and hills get no outline; the hills end at 1, 13 and 15, the inner
    // edges of the frame.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF5, 0xC8, 0x30));
    p.drawEllipse(QPointF(11.5, 5.5), 1.6, 1.6);
    p.setBrush(felt);
    p.drawPolygon(QPolygonF(
        {QPointF(1, 13), QPointF(5.5, 6.5), QPointF(9, 11), QPointF(11, 9), QPointF(15, 13)}));
}

void drawOverview(QPainter& p) {
    p.setPen(pen(ink));
    p.setBrush(felt);
    p.drawRect(QRectF(0.5, 0.5, 15, 11));
    p.setPen(pen(paper, 0.8));
    for (qreal x : {5.5, 10.5})
        p.drawLine(QPointF(x, 2), QPointF(x, 10.5));
    p.drawLine(QPointF(2, 6), QPointF(14, 6));
    p.setPen(pen(ink));
    p.drawLine(QPointF(8, 12), QPointF(8, 14));
    p.drawLine(QPointF(4.5, 14.5), QPointF(11.5, 14.5));
}

void drawOverlap(QPainter& p) {
    drawWindow(p, QRectF(0.5, 0.5, 10, 9), paper);
    drawWindow(p, QRectF(5.5, 5.5, 10, 9), felt);
}

void drawSideBySide(QPainter& p) {
    // The first window ends at 7.5 and the second starts at 8.5, so their one-pixel outlines touch
    // without overlapping.
    drawWindow(p, QRectF(0.5, 1.5, 7, 13), felt);
    drawWindow(p, QRectF(8.5, 1.5, 7, 13), wood);
}

void drawOneAboveOther(QPainter& p) {
    drawWindow(p, QRectF(0.5, 0.5, 15, 7), felt);
    drawWindow(p, QRectF(0.5, 8.5, 15, 7), wood);
}

// The ordinary pointer: an arrow with its tip at (x, y), h pixels long.
QPolygonF arrow(qreal x, qreal y, qreal h) {
    // The outline is laid out on a height of 14 units and scaled by k. With h = 18, k is about
    // 1.29 and the right corner lies about 10.9 pixels from the tip.
    const qreal k = h / 14;
    return QPolygonF({QPointF(x, y), QPointF(x, y + 12 * k), QPointF(x + 3 * k, y + 9.5 * k),
                      QPointF(x + 5 * k, y + 14 * k), QPointF(x + 7 * k, y + 13 * k),
                      QPointF(x + 5 * k, y + 8.5 * k), QPointF(x + 8.5 * k, y + 8.5 * k)});
}

void drawDeselectTools(QPainter& p) {
    p.setPen(pen(ink));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow(4.5, 1.5, 13.5));
}

void drawNet(QPainter& p, const QRectF& r, qreal width) {
    QPen dashes = pen(ink, width);
    // Dash lengths count in pen widths: width 1 gives dashes of 2 pixels and gaps of 1.5, width
    // 1.2 gives 2.4 and 1.8.
    dashes.setDashPattern({2, 1.5});
    // The round caps from pen() would lengthen a dash by half the width at both ends and shrink
    // the gaps from 1.5 widths to 0.5.
    dashes.setCapStyle(Qt::FlatCap);
    p.setPen(dashes);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void drawLasso(QPainter& p) {
    drawPiece(p, 5, 7, 4.5, orange);
    drawNet(p, QRectF(1.5, 2.5, 13, 12), 1);
}

void drawLens(QPainter& p, QPointF centre, qreal radius, qreal handle) {
    // The factor 0.7 is close to the cosine of 45 degrees, so the handle starts on the rim at the
    // lower right. It is drawn before the glass, whose rim covers the joint. handle is the run in
    // x and in y, not the length: for the tool-bar picture it goes from 9.65 to 15.15.
    p.setPen(pen(ink, radius / 3.2));
    p.drawLine(centre + QPointF(radius * 0.7, radius * 0.7),
               centre + QPointF(radius * 0.7 + handle, radius * 0.7 + handle));
    p.setPen(pen(ink, radius / 4));
    p.setBrush(QColor(0xC8, 0xE6, 0xFA, 220));
    p.drawEllipse(centre, radius, radius);
}

void drawSearch(QPainter& p) {
    drawLens(p, QPointF(6.5, 6.5), 4.5, 5.5);
}

void drawSelection(QPainter& p) {
    drawPiece(p, 2, 6, 5, teal);
    drawPiece(p, 8.5, 6.5, 4.5, orange);
    drawNet(p, QRectF(0.5, 0.5, 15, 15), 1);
}

void drawBackgroundColour(QPainter& p) {
    const QColor colours[] = {red, folder, felt, blue};
    // i % 2 picks the column and i / 2 the row, so i = 2 lands at (1, 8). The four squares fill 1
    // to 15, just inside the frame.
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(1 + (i % 2) * 7, 1 + (i / 2) * 7, 7, 7), colours[i]);
    p.setPen(pen(ink));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 15, 15));
}

void drawInvertedColours(QPainter& p) {
    p.setPen(pen(ink));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.setBrush(ink);
    // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock: from 90
    // over 180 degrees is the left half. The box is that of the circle above, 8 - 6.5 = 1.5.
    p.drawPie(QRectF(1.5, 1.5, 13, 13), 90 * 16, 180 * 16);
}

void drawScreening(QPainter& p) {
    p.setPen(pen(ink));
    // The pattern paints just its lines; the gaps between them stay transparent.
    p.setBrush(QBrush(ink, Qt::DiagCrossPattern));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
}

void drawSounds(QPainter& p) {
    p.setPen(pen(ink));
    p.setBrush(QColor(0x60, 0x60, 0x70));
    p.drawPolygon(QPolygonF({QPointF(1.5, 6), QPointF(4.5, 6), QPointF(8.5, 2.5),
                             QPointF(8.5, 13.5), QPointF(4.5, 10), QPointF(1.5, 10)}));
    p.setBrush(Qt::NoBrush);
    // From -60 over 120 degrees, the arcs bulge to the right, away from the speaker. Both boxes
    // are centred on y = 8, the speaker's own middle.
    p.drawArc(QRectF(7, 5, 5, 6), -60 * 16, 120 * 16);
    p.drawArc(QRectF(7, 2.5, 8, 11), -60 * 16, 120 * 16);
}

void drawPrinter(QPainter& p) {
    p.setPen(pen(ink));
    p.setBrush(paper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(0x90, 0x90, 0x98));
    p.drawRoundedRect(QRectF(0.5, 6.5, 15, 6), 1, 1);
    p.setBrush(paper);
    p.drawRect(QRectF(3.5, 10.5, 9, 4.5));
    p.fillRect(QRectF(12, 8, 2, 1.5), felt);
}

void drawHelp(QPainter& p) {
    p.setPen(pen(blue.darker(150)));
    p.setBrush(blue);
    p.drawEllipse(QPointF(8, 8), 7, 7);
    QFont font("DejaVu Sans");
    // A size in pixels keeps the sign the same whatever resolution Qt assumes for the image.
    // Drawing text needs the QGuiApplication that main creates.
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, "?");
}

using Draw = void (*)(QPainter&);

// In the order of ImageListImage.
constexpr Draw imageListDrawings[imageListCount] = {
    drawNewPuzzle,       drawOpenPuzzle,    drawSave,
    drawSaveAs,          drawExit,          drawMainTable,
    drawSupportTable,    drawContainers,    drawReferenceImage,
    drawOverview,        drawOverlap,       drawSideBySide,
    drawOneAboveOther,   drawDeselectTools, drawLasso,
    drawSearch,          drawSelection,     drawBackgroundColour,
    drawInvertedColours, drawScreening,     drawSounds,
    drawPrinter,         drawHelp,
};

// Cursors are black shapes with a white rim, seen on any background.
void drawLassoCursor(QPainter& p) {
    // A white line of width 3 under an ink line of width 1 leaves a rim of one pixel on both
    // sides. The white strokes must come first.
    p.setPen(pen(Qt::white, 3));
    p.drawLine(QPointF(8, 1), QPointF(8, 15));
    p.drawLine(QPointF(1, 8), QPointF(15, 8));
    p.setPen(pen(ink, 1));
    p.drawLine(QPointF(8, 1), QPointF(8, 15));
    p.drawLine(QPointF(1, 8), QPointF(15, 8));
    // This frame is solid, so white shows through the gaps of the dashed net laid over it.
    p.setPen(pen(Qt::white, 3));
    p.drawRect(QRectF(12.5, 12.5, 16, 14));
    drawNet(p, QRectF(12.5, 12.5, 16, 14), 1.2);
}

void drawSearchCursor(QPainter& p) {
    // drawLens uses pens of 2.5 and 2 pixels at radius 8, so width 5 leaves a rim of 1.25 to 1.5.
    p.setPen(pen(Qt::white, 5));
    p.drawLine(QPointF(15, 15), QPointF(26, 26));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10, 10), 8, 8);
    drawLens(p, QPointF(10, 10), 8, 11);
}

void drawColourPickCursor(QPainter& p) {
    const QPolygonF dropper(
        {QPointF(1, 30), QPointF(3, 24), QPointF(17, 10), QPointF(21, 14), QPointF(7, 28)});
    p.setPen(pen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(dropper);
    p.setPen(pen(ink, 1.2));
    p.setBrush(QColor(0xB8, 0xDC, 0xF5));
    p.drawPolygon(dropper);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(18, 3, 9, 6), 2, 2);
    // The bar is drawn around its own centre, moved to (21.5, 10.5) and turned to rise to the
    // right like the dropper. restore() undoes both, or later drawing would be turned too.
    p.save();
    p.translate(21.5, 10.5);
    p.rotate(-45);
    p.drawRoundedRect(QRectF(-5, -2, 10, 4), 1, 1);
    p.restore();
}

void drawSidePickCursor(QPainter& p) {
    p.setPen(pen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(arrow(1, 1, 18));
    p.setPen(pen(ink, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow(1, 1, 18));
    p.setPen(pen(Qt::white, 3));
    p.drawPath(piece(14, 16, 10));
    drawPiece(p, 14, 16, 10, orange);
    p.setPen(pen(red, 2.5));
    // Marks the left side of the piece, the same x = 14 from y = 16 to 26; that side has no knob.
    p.drawLine(QPointF(14, 16), QPointF(14, 26));
}

struct CursorDrawing {
    CursorResource resource;
    // Pixel of the picture that counts as the pointer's position. It is kept apart from the
    // drawing, so moving a tip or centre in a draw function means changing it here too.
    QPoint hotSpot;
    Draw draw;
};

// The hot spots repeat points of the drawings: the crossing of the lasso's lines, the centre of
// the lens, the dropper's tip and the arrow's tip.
constexpr CursorDrawing cursorDrawings[] = {
    {cursorLasso, {8, 8}, drawLassoCursor},
    {cursorSearch, {10, 10}, drawSearchCursor},
    {cursorColourPick, {1, 30}, drawColourPickCursor},
    {cursorSidePick, {1, 1}, drawSidePickCursor},
};

QImage render(int size, Draw draw) {
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

// Keeps the last part of the path. Its suffix also decides the format in which QImage::save
// writes.
QString fileNameOf(const QString& resourcePath) {
    return QFileInfo(resourcePath).fileName();
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the QGuiApplication, which picks its platform plugin when constructed.
    // "offscreen" lets the tool run without a display; a value already set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("resources/icons"));
    // mkpath also creates missing parent folders.
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "icongen: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    for (int image = 0; image < imageListCount; ++image) {
        // The same index picks the path and the drawing, so the table must keep the order of the
        // image numbers or pictures land under wrong names.
        const QString name = fileNameOf(imageListPath(image));
        if (!render(imageListSize, imageListDrawings[image]).save(folder.filePath(name))) {
            std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    for (const CursorDrawing& cursor : cursorDrawings) {
        QImage image = render(cursorSize, cursor.draw);
        // The text must be set before save, which writes it into the file. Coordinates go in as
        // decimal numbers, such as "8" and "8" for the lasso.
        image.setText("HotspotX", QString::number(cursor.hotSpot.x()));
        image.setText("HotspotY", QString::number(cursor.hotSpot.y()));
        const QString name = fileNameOf(cursorResourcePath(cursor.resource));
        if (!image.save(folder.filePath(name))) {
            std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
