// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Where the program's pictures live and how a cursor is read from one.
#include "ui/ProgramResources.h"

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPixmap>

namespace tasselio {

QString imageListPath(int image) {
    return QStringLiteral(":/icons/imagelist_%1.png").arg(image, 2, 10, QLatin1Char('0'));
}

QString cursorResourcePath(int resource) {
    return QStringLiteral(":/icons/cursor_%1.png").arg(resource);
}

QString wordedPicturePath(const char* name) {
    const QString english = QStringLiteral(":/ui/%1_en.png").arg(QLatin1String(name));
    if (QLocale().language() == QLocale::English && QFile::exists(english)) return english;
    return QStringLiteral(":/ui/%1.png").arg(QLatin1String(name));
}

QCursor loadCursorResource(int resource) {
    const QImage image(cursorResourcePath(resource));
    if (image.isNull()) return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(image), image.text("HotspotX").toInt(),
                   image.text("HotspotY").toInt());
}

} // namespace tasselio
