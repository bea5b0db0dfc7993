// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Opening the picture: the picture dialog, the refusals, the fitted preview,
// the picture's information and the first selection, the whole picture
// snapped to whole pieces.
#include "create/TAutocomposizione.h"

#include "create/UpDown.h"
#include "io/PictureRefusalText.h"
#include "io/PuzzleFile.h"
#include "io/RecentFolders.h"
#include "model/PuzzleModel.h"
#include "platform/Dialogs.h"
#include "platform/PaletteColour.h"
#include "platform/PictureReader.h"
#include "platform/UserFolders.h"
#include "platform/raster/Canvas.h"
#include "ui/BitmapImage.h"
#include "ui/FitPicture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace tasselio {
namespace {

QString coloursText(PixelFormat format) {
    switch (format) {
    case PixelFormat::Bits1: return "2";
    case PixelFormat::Bits4: return "16";
    case PixelFormat::Bits8: return "256";
    case PixelFormat::Bits16: return "65536";
    case PixelFormat::Bits24:
        return QCoreApplication::translate("tasselio::TAutocomposizione", "16 milioni");
    case PixelFormat::Bits32:
        return QCoreApplication::translate("tasselio::TAutocomposizione", "a 32 bit");
    }
    return QCoreApplication::translate("tasselio::TAutocomposizione", "Sconosciuto");
}

// A palette picture other than a .bmp file has as many colours as its
// palette; for the rest the depth tells them.
QString coloursText(const Picture& picture) {
    if (picture.paletteSize > 0) return QString::number(picture.paletteSize);
    return coloursText(picture.bitmap.pixelFormat());
}

bool hasTooFewColours(const Picture& picture) {
    if (picture.paletteSize > 0) return picture.paletteSize < 16;
    return picture.bitmap.pixelFormat() == PixelFormat::Bits1;
}

// The dialog starts where the last picture was chosen, in this run or an
// earlier one, else in the user's pictures.
FileDialogRequest wizardPictureRequest() {
    FileDialogRequest request = pictureFileRequest();
    const QString recent = recentFolder(RecentFolder::Picture);
    request.directory = recent.isEmpty() ? picturesFolder() : recent;
    return request;
}

} // namespace

void TAutocomposizione::ApriClick() {
    const std::optional<QString> chosen = app.dialogs->openFile(wizardPictureRequest());
    if (!chosen) return;
    rememberFolderOf(RecentFolder::Picture, *chosen);
    // Refused now rather than when the finished puzzle cannot be saved.
    if (!picturePathFitsOnOneLine(chosen->toStdString())) {
        message(WizardMessage::unsavablePath);
        return;
    }
    PictureRefusal refusal;
    std::optional<Picture> loaded = readPicture(*chosen, &refusal);
    if (!loaded || loaded->bitmap.isEmpty()) {
        message(WizardMessage::unreadablePicture, pictureRefusalSentence(refusal));
        return;
    }
    const bool tooFewColours = hasTooFewColours(*loaded);
    const QString colours = coloursText(*loaded);
    sourcePicture = std::move(loaded->bitmap);

    PuzzleModel& m = model();
    m.picturePath = chosen->toStdString();
    m.pictureLoaded = 1;
    Pixel->setEnabled(true);
    UpDown3->setEnabled(true);

    previewBounds =
        fitPicture(sourcePicture.width(), sourcePicture.height(), previewWidth, previewHeight)
            .bounds;
    clearPreview();
    preview.canvas.copyMode = CopyMode::SourceCopy;
    preview.canvas.stretchMode = StretchMode::ColorOnColor;
    copyRect(preview, previewBounds, sourcePicture, sourcePicture.bounds());
    showPictureFile(*chosen);
    showPictureInformation(colours);
    if (tooFewColours) {
        message(WizardMessage::twoColours);
        resetAfterRefusal();
        return;
    }

    selection = previewBounds;
    scaleX = float(sourcePicture.width()) / float(previewBounds.width());
    scaleY = float(sourcePicture.height()) / float(previewBounds.height());
    selectionToPicture();
    m.nx = std::int16_t(m.selectionWidth / m.pieceSize);
    m.ny = std::int16_t(m.selectionHeight / m.pieceSize);
    snapInsidePicture();
    toggleFocusRect();
    if (m.nx < 2 || m.ny < 2) {
        message(WizardMessage::tooFewPieces);
        resetAfterRefusal();
        return;
    }
    showCounts();
    Pixel->setText(QString::number(m.pieceSize));
    AnteprimaP->update();
}

void TAutocomposizione::showPictureFile(const QString& path) {
    File->setText(QFileInfo(path).fileName());
    File->setToolTip(path);
}

void TAutocomposizione::showPictureInformation(const QString& colours) {
    Larghezza->setText(tr("%1 pixels").arg(sourcePicture.width()));
    Altezza->setText(tr("%1 pixels").arg(sourcePicture.height()));
    Colori->setText(colours);
}

// The size controls and the counts stay as they are, so that the user can
// choose a smaller piece and open the picture again.
void TAutocomposizione::resetAfterRefusal() {
    clearPreview();
    PuzzleModel& m = model();
    m.pictureLoaded = 0;
    m.picturePath.clear();
    File->clear();
    File->setToolTip(QString());
    for (QLabel* text : {Colori, Larghezza, Altezza})
        text->clear();
}

// The preview without a picture, and the room a picture leaves in it, take
// the panel's background.
void TAutocomposizione::clearPreview() {
    fillBitmap(preview, paletteColour(*Panel1, QPalette::Base));
    AnteprimaI->update();
}

} // namespace tasselio
