// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Draws the pictures of the splash, the about box, the quick-start and the
// completion windows into PNG files: artgen [output folder], by default
// resources/ui. The motif is the program's own: interlocking jigsaw pieces.
// A picture with words comes in Italian and, as name_en.png, in English.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cstdio>
#include <functional>

namespace {

// Tabs of a piece, clockwise from the left side: 1 outward, -1 inward, 0 flat.
using Tabs = std::array<int, 4>;

const QColor orange(0xF2, 0x8C, 0x28);
const QColor teal(0x2A, 0x9D, 0x8F);
const QColor blue(0x45, 0x7B, 0x9D);
const QColor coral(0xE7, 0x6F, 0x51);
const QColor sand(0xE9, 0xC4, 0x6A);
const QColor navy(0x1D, 0x35, 0x57);
const QColor ink(0x26, 0x26, 0x33);

// A square body of side s at (x, y) with round knobs added or bitten out at
// the middle of each side.
QPainterPath piecePath(qreal x, qreal y, qreal s, const Tabs& tabs) {
    QPainterPath body;
    body.addRect(x, y, s, s);
    const qreal r = 0.2 * s;
    const qreal offset = 0.12 * s;
    const std::array<QPointF, 4> middles = {QPointF(x, y + s / 2), QPointF(x + s / 2, y),
                                            QPointF(x + s, y + s / 2), QPointF(x + s / 2, y + s)};
    const std::array<QPointF, 4> outwards = {QPointF(-1, 0), QPointF(0, -1), QPointF(1, 0),
                                             QPointF(0, 1)};
    for (int side = 0; side < 4; ++side) {
        if (tabs[side] == 0) continue;
        QPainterPath knob;
        knob.addEllipse(middles[side] + outwards[side] * offset * tabs[side], r, r);
        body = tabs[side] > 0 ? body.united(knob) : body.subtracted(knob);
    }
    return body.simplified();
}

// A piece filled with a soft vertical shine and a darker outline.
void drawPiece(QPainter& p, const QPainterPath& path, const QColor& colour) {
    const QRectF box = path.boundingRect();
    QLinearGradient shine(box.topLeft(), box.bottomRight());
    shine.setColorAt(0, colour.lighter(130));
    shine.setColorAt(1, colour.darker(115));
    p.setBrush(shine);
    p.setPen(QPen(colour.darker(170), qMax<qreal>(1.0, box.width() / 40)));
    p.drawPath(path);
}

// Four pieces joined two by two: every shared side has a knob on one piece
// and the matching hollow on the other.
void drawJoinedQuartet(QPainter& p, qreal x, qreal y, qreal s) {
    drawPiece(p, piecePath(x, y, s, {0, 0, 1, 1}), orange);
    drawPiece(p, piecePath(x + s, y, s, {-1, 0, 0, -1}), teal);
    drawPiece(p, piecePath(x, y + s, s, {0, -1, -1, 0}), blue);
    drawPiece(p, piecePath(x + s, y + s, s, {1, 1, 0, 0}), coral);
}

void drawLoosePiece(QPainter& p, QPointF centre, qreal s, qreal angle, const Tabs& tabs,
                    const QColor& colour) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    drawPiece(p, piecePath(-s / 2, -s / 2, s, tabs), colour);
    p.restore();
}

void drawShadowedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                      const QColor& colour, int flags = Qt::AlignCenter) {
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(box.translated(2, 2), flags, text);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

QFont boldFont(int pixelSize) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QLinearGradient nightGradient(const QRectF& box) {
    QLinearGradient sky(box.topLeft(), box.bottomRight());
    sky.setColorAt(0, navy);
    sky.setColorAt(1, teal.darker(140));
    return sky;
}

// 400 x 228: the splash and about-box title. The lower left stays quiet for
// the version label laid over it.
void drawTitle(QPainter& p, const QRectF& box, const QString& motto) {
    p.fillRect(box, nightGradient(box));
    QRadialGradient glow(QPointF(90, 90), 120);
    glow.setColorAt(0, QColor(255, 255, 255, 60));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(box, glow);
    drawJoinedQuartet(p, 24, 26, 60);
    drawLoosePiece(p, QPointF(196, 62), 46, 18, {-1, 1, 1, -1}, sand);
    drawShadowedText(p, QRectF(155, 92, 240, 70), "Tasselio", boldFont(50), Qt::white);
    QFont subtitle("DejaVu Sans");
    subtitle.setPixelSize(16);
    subtitle.setItalic(true);
    drawShadowedText(p, QRectF(150, 156, 240, 26), motto, subtitle, sand);
}

// 342 x 39: the strip at the top of the quick-start window.
void drawQuickStartBanner(QPainter& p, const QRectF& box, const QString& title) {
    p.fillRect(box, nightGradient(box));
    drawLoosePiece(p, QPointF(22, 19.5), 20, -12, {1, -1, 1, 1}, orange);
    drawShadowedText(p, box.adjusted(44, 0, 0, 0), title, boldFont(20), Qt::white,
                     Qt::AlignLeft | Qt::AlignVCenter);
}

// 238 x 179: pieces scattered on a table, two of them already joined.
void drawQuickStartPicture(QPainter& p, const QRectF& box) {
    QLinearGradient wood(box.topLeft(), box.bottomLeft());
    wood.setColorAt(0, QColor(0xF4, 0xE4, 0xC8));
    wood.setColorAt(1, QColor(0xE2, 0xC9, 0x9E));
    p.fillRect(box, wood);
    drawPiece(p, piecePath(24, 26, 50, {0, 0, 1, 0}), blue);
    drawPiece(p, piecePath(74, 26, 50, {-1, 0, 1, 1}), teal);
    drawLoosePiece(p, QPointF(185, 58), 46, 25, {-1, 1, 0, -1}, orange);
    drawLoosePiece(p, QPointF(60, 135), 46, -20, {1, -1, 1, 0}, coral);
    drawLoosePiece(p, QPointF(140, 128), 46, 40, {-1, 0, -1, 1}, sand);
    drawLoosePiece(p, QPointF(205, 148), 36, -8, {1, 1, -1, -1}, blue.lighter(125));
}

// A small landscape, the picture a puzzle is cut from.
void drawLandscape(QPainter& p, const QRectF& frame) {
    QLinearGradient sky(frame.topLeft(), frame.bottomLeft());
    sky.setColorAt(0, QColor(0x8E, 0xCA, 0xE6));
    sky.setColorAt(1, QColor(0xDF, 0xF1, 0xF8));
    p.fillRect(frame, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(sand);
    p.drawEllipse(QPointF(frame.right() - 14, frame.top() + 13), 7, 7);
    QPainterPath hill;
    hill.moveTo(frame.bottomLeft());
    hill.lineTo(frame.left(), frame.bottom() - 14);
    hill.quadTo(frame.center().x() - 6, frame.bottom() - 34, frame.right(), frame.bottom() - 12);
    hill.lineTo(frame.bottomRight());
    hill.closeSubpath();
    p.setBrush(QColor(0x6A, 0xB0, 0x4C));
    p.drawPath(hill);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2));
    p.drawRect(frame);
}

// 80 x 80: a picture with a piece lifting out of it and a plus sign.
void drawNewPuzzleButton(QPainter& p, const QRectF&) {
    drawLandscape(p, QRectF(6, 14, 60, 48));
    drawLoosePiece(p, QPointF(52, 56), 26, 14, {1, -1, 1, 1}, orange);
    p.setPen(Qt::NoPen);
    p.setBrush(teal);
    p.drawEllipse(QPointF(62, 18), 13, 13);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(55, 18), QPointF(69, 18));
    p.drawLine(QPointF(62, 11), QPointF(62, 25));
}

// 80 x 80: an open folder with a piece coming out of it.
void drawOpenPuzzleButton(QPainter& p, const QRectF&) {
    const QColor folder(0xF2, 0xB7, 0x3F);
    p.setPen(QPen(folder.darker(160), 2));
    p.setBrush(folder.darker(115));
    QPainterPath back;
    back.moveTo(8, 26);
    back.lineTo(28, 26);
    back.lineTo(33, 32);
    back.lineTo(68, 32);
    back.lineTo(68, 68);
    back.lineTo(8, 68);
    back.closeSubpath();
    p.drawPath(back);
    drawLoosePiece(p, QPointF(40, 30), 28, -16, {1, 1, -1, 0}, teal);
    p.setPen(QPen(folder.darker(160), 2));
    p.setBrush(folder);
    QPainterPath front;
    front.moveTo(4, 42);
    front.lineTo(64, 42);
    front.lineTo(74, 42);
    front.lineTo(66, 68);
    front.lineTo(8, 68);
    front.closeSubpath();
    p.drawPath(front);
}

// 16 x 16: the glyph of the help button.
void drawHelpGlyph(QPainter& p, const QRectF& box) {
    p.setPen(QPen(navy, 1));
    p.setBrush(blue);
    p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setFont(boldFont(12));
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, "?");
}

// 360 x 72: the completion banner, a finished puzzle among confetti.
void drawCompletionBanner(QPainter& p, const QRectF& box, const QString& cheer, int size) {
    p.fillRect(box, nightGradient(box));
    const std::array<QColor, 5> confetti = {orange, teal, coral, sand, blue.lighter(140)};
    for (int i = 0; i < 40; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(confetti[i % 5]);
        const qreal x = (i * 97) % 360;
        const qreal y = (i * 53) % 72;
        p.drawEllipse(QPointF(x, y), 2.2, 2.2);
    }
    drawJoinedQuartet(p, 18, 8, 28);
    drawShadowedText(p, box.adjusted(90, 0, 0, 0), cheer, boldFont(size), sand,
                     Qt::AlignLeft | Qt::AlignVCenter);
}

// 32 x 32: the overview button, a table of pieces under a magnifying glass.
void drawOverviewGlyph(QPainter& p, const QRectF&) {
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(0xF4, 0xE4, 0xC8));
    p.drawRect(QRectF(1.5, 3.5, 24, 18));
    drawPiece(p, piecePath(4, 6, 7, {0, 0, 1, 0}), orange);
    drawPiece(p, piecePath(15, 12, 7, {1, 0, 0, -1}), teal);
    p.setBrush(QColor(255, 255, 255, 120));
    p.setPen(QPen(navy, 2.5));
    p.drawEllipse(QPointF(18, 17), 7, 7);
    p.setPen(QPen(navy, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(23.5, 22.5), QPointF(29.5, 28.5));
}

struct Picture {
    const char* fileName;
    int width, height;
    std::function<void(QPainter&, const QRectF&)> draw;
};

bool render(const Picture& picture, const QDir& folder) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    picture.draw(painter, QRectF(0, 0, picture.width, picture.height));
    painter.end();
    return image.save(folder.filePath(picture.fileName), "PNG");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("resources/ui"));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "artgen: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    const Picture pictures[] = {
        {"title.png", 400, 228,
         [](QPainter& p, const QRectF& box) { drawTitle(p, box, "il puzzle sul tuo computer"); }},
        {"title_en.png", 400, 228,
         [](QPainter& p, const QRectF& box) { drawTitle(p, box, "jigsaws on your computer"); }},
        {"quickstart_banner.png", 342, 39,
         [](QPainter& p, const QRectF& box) {
             drawQuickStartBanner(p, box, QString::fromUtf8("Tasselio  ·  Avvio rapido"));
         }},
        {"quickstart_banner_en.png", 342, 39,
         [](QPainter& p, const QRectF& box) {
             drawQuickStartBanner(p, box, QString::fromUtf8("Tasselio  ·  Quick Start"));
         }},
        {"quickstart_picture.png", 238, 179, drawQuickStartPicture},
        {"new_puzzle.png", 80, 80, drawNewPuzzleButton},
        {"open_puzzle.png", 80, 80, drawOpenPuzzleButton},
        {"help.png", 16, 16, drawHelpGlyph},
        {"completion_banner.png", 360, 72,
         [](QPainter& p, const QRectF& box) { drawCompletionBanner(p, box, "Complimenti!", 34); }},
        {"completion_banner_en.png", 360, 72,
         [](QPainter& p, const QRectF& box) {
             drawCompletionBanner(p, box, "Congratulations!", 24);
         }},
        {"overview.png", 32, 32, drawOverviewGlyph},
    };
    for (const Picture& picture : pictures) {
        if (!render(picture, folder)) {
            std::fprintf(stderr, "artgen: cannot write %s\n", picture.fileName);
            return 1;
        }
    }
    return 0;
}
