// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The reference image, "Anteprima Immagine": a small tool window above the
// others showing the puzzle's picture, fitted whole or as a half-size detail
// that the user pans by dragging.
#pragma once

#include "app/AppContext.h"
#include "platform/raster/Bitmap.h"

#include <QPoint>
#include <QWidget>

#include <cstdint>

class QFrame;

namespace tasselio {

class BitmapImage;

constexpr int referenceImageHelpContext = 110;

enum ReferenceViewMode : std::int32_t { fittedView = 1, detailView = 2 };

struct PictureSize {
    std::int32_t width = 0, height = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// The detail view's copy of a width x height picture: half its size, or,
// when half does not fit the screen, half a screen along the axis that
// overflows more, keeping the picture's proportions (never below one pixel).
PictureSize detailPictureSize(std::int32_t width, std::int32_t height, std::int32_t screenWidth,
                              std::int32_t screenHeight);

class TForm6 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm6(AppContext& app);

    AppContext& app;

    QFrame* Panel1;
    BitmapImage* Image1;

    std::int32_t viewMode = fittedView;
    std::int32_t needsRebuild = 1; // the picture changed: both views are rebuilt on activation
    std::int32_t buttonDown = 0, pointerMoved = 0;
    QPoint detailOrigin; // top-left of the part of detailPicture shown in the detail view
    QPoint lastMouse;    // the pointer at the press or the last pan step
    Bitmap detailPicture;

    // Image1's canvas, created at the image's size when it is drawn on for
    // the first time after being cleared.
    Bitmap& image1Canvas();

    void FormCreate();
    // Rebuilds the views when needed, then leaves the last active table
    // ready for the next press.
    void FormActivate();
    void Image1MouseDown(QPoint point);
    void Image1MouseMove(QPoint point);
    void Image1MouseUp(Qt::MouseButton button);

    // The puzzle is gone: the picture is cleared and the window closes until
    // it is shown again.
    void resetReferenceWindow();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void rebuildViews();
    void makeDetailPicture();
    void keepTablesReadyForPress();
    // Image1 shows the whole picture fitted, or the detail part at detailOrigin.
    void showFittedPicture();
    void showDetailPart();
    QPoint clampedDetailOrigin(QPoint origin) const;
    void imageChanged();

    Bitmap image1Canvas_;
};

} // namespace tasselio
