// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The reference image window: its design, the rebuild of both views when a
// new picture comes, the press readiness it hands back to the tables, and
// the reset when the puzzle is discarded.
#include "views/TForm6.h"

#include "app/TForm1.h"
#include "model/PuzzleModel.h"
#include "platform/HelpContext.h"
#include "platform/raster/Canvas.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/BitmapImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QScreen>

#include <algorithm>

namespace tasselio {
namespace {

constexpr QSize panelSize{185, 129};
constexpr QSize imageSize{184, 128};

} // namespace

PictureSize detailPictureSize(std::int32_t width, std::int32_t height, std::int32_t screenWidth,
                              std::int32_t screenHeight) {
    // The half is truncated: a width of 1001 gives 500.
    PictureSize size{std::int32_t(float(width) * 0.5f), std::int32_t(float(height) * 0.5f)};
    // The test is against the whole screen but the result is cut to half of it, so a half-size
    // picture just under the screen's size stays larger than one just over it.
    if (size.width > screenWidth || size.height > screenHeight) {
        const std::int32_t halfWidth = std::max(screenWidth / 2, 1);
        const std::int32_t halfHeight = std::max(screenHeight / 2, 1);
        // Whole quotients pick the axis. A 6000 x 4000 picture on a 1280 x 1024 screen halves to
        // 3000 x 2000; 3000 / 640 is 4 and 2000 / 512 is 3, so the width becomes 640 and the
        // height 426. A tie takes the height, and the width may then exceed half the screen.
        const std::int32_t qx = size.width / halfWidth, qy = size.height / halfHeight;
        if (qx > qy) {
            size.width = halfWidth;
            // The product is taken in 64 bits, since height times width can pass the 32-bit range
            // before the division brings it down.
            size.height = std::int32_t(std::int64_t(height) * size.width / width);
        } else {
            size.height = halfHeight;
            size.width = std::int32_t(std::int64_t(width) * size.height / height);
        }
    }
    // A one-pixel side halves to 0, and a long thin picture can scale to 0 too.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

// A tool window of the main strip, as the container manager is.
TForm6::TForm6(AppContext& app)
    : QWidget(app.form1, Qt::Tool | Qt::WindowStaysOnTopHint), app(app) {
    setObjectName("TForm6");
    setWindowTitle(QCoreApplication::translate("tasselio::TForm6", "Anteprima Immagine"));
    // An open tool window must not keep the program running once the other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(panelSize);
    setCursor(Qt::PointingHandCursor);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(QRect(QPoint(0, 0), panelSize));
    Image1 = new BitmapImage(Panel1, "Image1", false);
    Image1->setGeometry(QRect(QPoint(0, 0), imageSize));
    Image1->setCursor(Qt::PointingHandCursor);
    // Image1 receives the mouse events itself; the filter hands them to this window's eventFilter,
    // which turns them into clicks and pans.
    Image1->installEventFilter(this);

    installHelpContext(this, referenceImageHelpContext, *app.help);
    FormCreate();
}

// Nothing is drawn here: the flag leaves that to the first show or activation that finds a
// picture.
void TForm6::FormCreate() {
    viewMode = fittedView;
    needsRebuild = 1;
}

// Image1 is given the address of the member, so an empty canvas is filled in place and attached
// again. This is how the image comes back after resetReferenceWindow.
Bitmap& TForm6::image1Canvas() {
    if (image1Canvas_.isEmpty()) {
        image1Canvas_ = Bitmap(Image1->width(), Image1->height());
        Image1->setBitmap(&image1Canvas_);
    }
    return image1Canvas_;
}

void TForm6::imageChanged() {
    image1Canvas_.changed = {};
    Image1->update();
}

void TForm6::FormActivate() {
    if (needsRebuild) rebuildViews();
    keepTablesReadyForPress();
}

// The window system need not activate a tool window when it appears; the
// picture must be there all the same.
void TForm6::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (needsRebuild) rebuildViews();
}

bool TForm6::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(event);
}

// Without a picture the flag stays set, so the next show or activation tries again.
void TForm6::rebuildViews() {
    const PuzzleModel& model = *app.model;
    if (!model.puzzlePicture || model.puzzlePicture->isEmpty()) return;
    needsRebuild = 0;
    showFittedPicture();
    // The mode must match what was just drawn, because Image1MouseUp decides from it which click
    // switches the view.
    viewMode = fittedView;
    makeDetailPicture();
}

void TForm6::makeDetailPicture() {
    const Bitmap& picture = *app.model->puzzlePicture;
    // The limit is taken from the screen this window is on at the time of the rebuild; moving it
    // to another screen later does not resize the detail.
    const QSize screenSize = screen()->geometry().size();
    const PictureSize size = detailPictureSize(picture.width(), picture.height(),
                                               screenSize.width(), screenSize.height());
    detailPicture = Bitmap(size.width, size.height);
    detailPicture.canvas.stretchMode = StretchMode::ColorOnColor;
    detailPicture.canvas.copyMode = CopyMode::SourceCopy;
    copyRect(detailPicture, detailPicture.bounds(), picture, picture.bounds());
    detailPicture.changed = {};
}

// One table at most is left ready: setting one flag clears the other. Any currentTable other than
// 1 or 2 leaves both flags as they were.
void TForm6::keepTablesReadyForPress() {
    const std::int32_t table = app.model->currentTable;
    if (table == 1) {
        app.form2->readyForPress = 1;
        app.form3->readyForPress = 0;
    } else if (table == 2) {
        app.form3->readyForPress = 1;
        app.form2->readyForPress = 0;
    }
}

// The flag makes the next show or activation rebuild from the new picture. The empty detailPicture
// also makes Image1MouseUp ignore clicks until then.
void TForm6::resetReferenceWindow() {
    needsRebuild = 1;
    image1Canvas_ = Bitmap();
    Image1->setBitmap(nullptr);
    detailPicture = Bitmap();
    hide();
}

} // namespace tasselio
