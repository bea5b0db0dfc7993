// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Draws the program's icon, a jigsaw piece, once as a scalable SVG and as the
// PNG sizes of the hicolor theme, from the one outline below:
// appicongen [output folder], by default resources/desktop/icons.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <cstdio>

namespace {

constexpr const char* iconName = "it.orvanti.Tasselio";
constexpr int canvasSize = 256;
constexpr int pngSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The piece on a 256-unit canvas: a knob on the top and on the right, a
// socket on the bottom and on the left. Absolute M, L, C and Z only, so the
// same text is the SVG path and what drawPath below reads.
constexpr const char* outline =
    "M 24 72 L 80 72 C 88 72 92 64 86 54 C 76 38 88 24 104 24 C 120 24 132 38 122 54 "
    "C 116 64 120 72 128 72 L 184 72 L 184 128 C 184 136 192 140 202 134 "
    "C 218 124 232 136 232 152 C 232 168 218 180 202 170 C 192 164 184 168 184 176 "
    "L 184 232 L 128 232 C 120 232 116 224 122 214 C 132 198 120 184 104 184 "
    "C 88 184 76 198 86 214 C 92 224 88 232 80 232 L 24 232 L 24 176 "
    "C 24 168 32 164 42 170 C 58 180 72 168 72 152 C 72 136 58 124 42 134 "
    "C 32 140 24 136 24 128 Z";
// A small sun on the piece: the picture it was cut from.
constexpr double sunX = 136, sunY = 112, sunR = 22;

const QColor light(0xF8, 0xB0, 0x50);
const QColor dark(0xE0, 0x70, 0x18);
const QColor rim(0x7A, 0x3C, 0x0C);
const QColor sun(0xFF, 0xF0, 0xA0);

QPainterPath parseOutline() {
    const QStringList words = QString(outline).split(' ', Qt::SkipEmptyParts);
    QPainterPath path;
    auto point = [&](qsizetype i) { return QPointF(words[i].toDouble(), words[i + 1].toDouble()); };
    for (qsizetype i = 0; i < words.size();) {
        const QString& command = words[i++];
        if (command == "M") {
            path.moveTo(point(i));
            i += 2;
        } else if (command == "L") {
            path.lineTo(point(i));
            i += 2;
        } else if (command == "C") {
            path.cubicTo(point(i), point(i + 2), point(i + 4));
            i += 6;
        } else {
            path.closeSubpath();
        }
    }
    return path;
}

QString svgText() {
    return QString(R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%1" viewBox="0 0 %1 %1">
  <defs>
    <linearGradient id="fill" x1="0" y1="24" x2="0" y2="232" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="%2"/>
      <stop offset="1" stop-color="%3"/>
    </linearGradient>
  </defs>
  <path d="%4" fill="url(#fill)" stroke="%5" stroke-width="8" stroke-linejoin="round"/>
  <circle cx="%6" cy="%7" r="%8" fill="%9"/>
</svg>
)svg")
        .arg(canvasSize)
        .arg(light.name(), dark.name(), QString(outline), rim.name())
        .arg(sunX)
        .arg(sunY)
        .arg(sunR)
        .arg(sun.name());
}

QImage renderPng(const QPainterPath& path, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(size) / canvasSize, double(size) / canvasSize);
    QLinearGradient fill(0, 24, 0, 232);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    QPen pen(rim, 8);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(fill);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(sunX, sunY), sunR, sunR);
    return image;
}

bool writeSvg(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(svgText().toUtf8()) > 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1])
                               : QString("resources/desktop/icons"));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "appicongen: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    const QString svg = folder.filePath(QString("%1.svg").arg(iconName));
    if (!writeSvg(svg)) {
        std::fprintf(stderr, "appicongen: cannot write %s\n", qPrintable(svg));
        return 1;
    }
    const QPainterPath path = parseOutline();
    for (int size : pngSizes) {
        const QString png = folder.filePath(QString("%1-%2.png").arg(iconName).arg(size));
        if (!renderPng(path, size).save(png)) {
            std::fprintf(stderr, "appicongen: cannot write %s\n", qPrintable(png));
            return 1;
        }
    }
    return 0;
}
