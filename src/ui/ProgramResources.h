// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The program's own pictures among its resources: the 16 x 16 images of the
// main window's ImageList1 and the cursors, whose hot spots travel in the PNG
// text. Every window that shows one of them takes it from here.
#pragma once

#include <QCursor>
#include <QString>

namespace tasselio {

// The images of ImageList1, in list order.
enum ImageListImage : int {
    imageNewPuzzle,
    imageOpenPuzzle,
    imageSavePuzzle,
    imageSaveAs,
    imageExit,
    imageMainTable,
    imageSupportTable,
    imageContainers,
    imageReferenceImage,
    imageOverview,
    imageOverlap,
    imageSideBySide,
    imageOneAboveOther,
    imageDeselectTools,
    imageLasso,
    imageSearch,
    imageSelection,
    imageBackgroundColour,
    imageInvertedColours,
    imageScreening,
    imageSounds,
    imagePrinter,
    imageHelp,
    imageListCount
};
constexpr int imageListSize = 16;

// The program's own cursors, by resource number.
enum CursorResource : int {
    cursorLasso = 4,
    cursorSearch = 5,
    cursorColourPick = 8,
    cursorSidePick = 9,
};
constexpr int cursorSize = 32;

// Where the pictures live among the program's resources.
QString imageListPath(int image);
QString cursorResourcePath(int resource);
// A window picture with words in it ("title" for :/ui/title.png): in
// English, its English drawing, name_en.png, where there is one.
QString wordedPicturePath(const char* name);
// A cursor resource with the hot spot stored in its picture ("HotspotX",
// "HotspotY"); the arrow when the resource is missing.
QCursor loadCursorResource(int resource);

} // namespace tasselio
