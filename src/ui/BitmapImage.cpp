// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Painting a bitmap through a zero-copy image view.
#include "ui/BitmapImage.h"

#include "platform/BitmapView.h"
#include "platform/raster/Bitmap.h"

#include <QPainter>

namespace tasselio {

BitmapImage::BitmapImage(QWidget* parent, const char* name, bool centred)
    : QWidget(parent), centred_(centred) {
    setObjectName(name);
}

// Only the pointer is stored. Null is allowed and leaves the control blank, since paintEvent then
// draws nothing.
void BitmapImage::setBitmap(const Bitmap* bitmap) {
    bitmap_ = bitmap;
    update();
}

void BitmapImage::paintEvent(QPaintEvent*) {
    if (!bitmap_ || bitmap_->isEmpty()) return;
    QPainter painter(this);
    // A bitmap larger than the control gets a negative offset and loses both sides equally: 140 in
    // 100 starts at -20.
    const QPoint at =
        centred_ ? QPoint((width() - bitmap_->width()) / 2, (height() - bitmap_->height()) / 2)
                 : QPoint(0, 0);
    painter.drawImage(at, viewAsImage(*bitmap_));
}

} // namespace tasselio
