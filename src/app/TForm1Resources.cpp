// The main window's pictures among the program's resources: the 16 x 16
// images of ImageList1 and the cursors, whose hot spots travel in the PNG text.
#include "app/TForm1.h"

#include <QImage>
#include <QPixmap>

namespace tasselio {

QString imageListPath(int image) {
    return QStringLiteral(":/icons/imagelist_%1.png").arg(image, 2, 10, QLatin1Char('0'));
}

QString cursorResourcePath(int resource) {
    return QStringLiteral(":/icons/cursor_%1.png").arg(resource);
}

QCursor loadCursorResource(int resource) {
    const QImage image(cursorResourcePath(resource));
    if (image.isNull()) return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(image), image.text("HotspotX").toInt(),
                   image.text("HotspotY").toInt());
}

void TForm1::buildImageList() {
    ImageList1.reserve(imageListCount);
    for (int image = 0; image < imageListCount; ++image)
        ImageList1.emplace_back(imageListPath(image));
}

} // namespace tasselio
