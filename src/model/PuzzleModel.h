// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The one puzzle: the game, the geometry, the picture and the scratch
// bitmaps that draw any piece, and the state every window reads and writes.
// The program owns exactly one, beside the undo history; there is no
// accessor layer.
#pragma once

#include "Game.h"
#include "PieceRecord.h"
#include "PuzzleGeometry.h"
#include "Random.h"
#include "ScaledTemplates.h"
#include "platform/raster/Bitmap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace tasselio {

struct PuzzleModel : PuzzleGeometry {
    PuzzleModel() = default;
    PuzzleModel(const PuzzleModel&) = delete;
    PuzzleModel& operator=(const PuzzleModel&) = delete;

    Game game;
    std::array<PieceRecord, maxPieces>& pieces = game.pieces;

    // Loaded once at start-up.
    Bitmap verticalEdgeTemplates;    // 200 x 320, edge cells for left and right sides
    Bitmap horizontalEdgeTemplates;  // 320 x 200, the same turned for top and bottom
    Bitmap bodyTemplate;             // 120 x 120
    Bitmap pieceMask;                // 6u square, black inside the piece being drawn
    ScaledTemplates scaledTemplates; // the templates at the current size, for the masks

    // Exist only while a puzzle exists.
    std::unique_ptr<Bitmap> puzzlePicture;
    std::unique_ptr<Bitmap> pieceImage;
    std::unique_ptr<Bitmap> rotationWork;
    std::unique_ptr<Bitmap> tableWork1;
    std::unique_ptr<Bitmap> tableWork2;

    std::int32_t pictureLoaded = 0;
    std::int32_t modified = 0;
    std::int32_t invertedColours = 1;
    std::int32_t screening = 1;
    Colour screeningColour = clWhite;
    std::int16_t draggedPiece = -1;
    std::int16_t searchToolState = 0;
    std::int16_t lassoToolState = 0;
    std::int32_t searchModelPiece = -1;
    Rect lassoRect;
    std::int32_t pictureOffsetX = 0, pictureOffsetY = 0;
    std::int32_t selectionWidth = 0, selectionHeight = 0;
    // Paths are held whole, whatever length the system allows.
    std::string puzzleFilePath;
    std::string picturePath;
    std::int32_t elapsedBase = 0;
    std::int32_t elapsedTotal = 0;
    std::int32_t& groupSelectionActive = game.modes.groupSelectionActive;
    std::int32_t currentTable = 1;
    std::int32_t& joinedCount = game.modes.joinedCount;
    std::int32_t soundsOn = 1;
    std::string installFolder;
    std::int32_t quickStartAtStart = 0; // until the configuration file is read
    Colour tableColour = clWhite;       // both tables always share it

    RandomSource random;

    // Sets u and its multiples and resizes the mask to the new piece box.
    void setPieceSizeUnit(std::int16_t u) {
        setSizeUnit(u);
        pieceMask.setSize(sizeUnit6, sizeUnit6);
    }

    // pieceImage (6u square, in the given format), rotationWork (6u, 24 bits)
    // and the two table work areas, as a new or loaded puzzle needs them.
    void createPuzzleBitmaps(PixelFormat pieceImageFormat);
    void releasePuzzleBitmaps();
    // puzzlePicture becomes the selection (selectionWidth x selectionHeight)
    // of source drawn at the picture offset, white where source does not
    // reach. A selection inside source is cut from source's own pixels, so
    // the picture is never held twice; source is used up either way.
    void cutPuzzlePicture(Bitmap&& source);
};

} // namespace tasselio
