// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Search by colour: turning it on and off, and picking a colour off the
// enlarged piece into the swatch.
#include "containers/TForm12.h"

#include "containers/PieceSearch.h"
#include "platform/raster/Canvas.h"
#include "ui/BitmapImage.h"
#include "ui/ProgramResources.h"

#include <QSlider>
#include <QToolButton>

namespace tasselio {

// Turned off, it also ends a pick in progress, so that no colour can be
// picked while the search by colour is off.
void TForm12::ToolButton3Click() {
    const bool on = ToolButton3->isChecked();
    ToolButton5->setEnabled(on);
    TrackBar1->setEnabled(on);
    if (on) return;
    fillSwatch(colourFromPixel(palette().color(QPalette::Button).rgb()));
    searchColour = noSearchColour;
    endColourPicking();
}

void TForm12::ToolButton5Click() {
    showPickCursor(cursorColourPick);
    pickColourMode = 1;
    pickSideMode = 0;
}

void TForm12::pickColourAt(std::int32_t x, std::int32_t y) {
    const Colour colour = image1Picture.pixel(x, y);
    if (colour != clInvalid) {
        searchColour = std::int32_t(colour);
        fillSwatch(colour);
    }
    endColourPicking();
    Image1->update();
}

void TForm12::fillSwatch(Colour colour) {
    fillBitmap(image2Picture, colour);
    image2Picture.changed = {};
    Image2->update();
}

void TForm12::endColourPicking() {
    if (pickColourMode == 1) restoreScreenCursor();
    pickColourMode = 0;
}

} // namespace tasselio
