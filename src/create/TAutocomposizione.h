// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The new-puzzle wizard: opens a picture, shows it fitted into a preview
// where the part to use is chosen with the mouse, steps the piece size and
// shows the counts and a sample piece; OK cuts the chosen part into the
// model's puzzle picture and leaves the geometry there.
#pragma once

#include "app/AppContext.h"
#include "platform/raster/Bitmap.h"
#include "platform/raster/Rect.h"

#include <QDialog>

#include <cstdint>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tasselio {

struct PuzzleModel;
class BitmapImage;
class UpDown;

constexpr std::int32_t previewWidth = 178, previewHeight = 114; // AnteprimaI
constexpr std::int32_t samplePreviewSize = 114;                 // AnteprimaP
constexpr std::int32_t grabMargin = 3; // preview pixels either side of an edge
constexpr std::int32_t maxPuzzlePieces = 5000;
// Preview pixels the selection moves per arrow key press, and with Shift.
constexpr std::int32_t selectionKeyStep = 1, selectionShiftKeyStep = 10;

// The messages of the wizard, in the order the user may meet them.
enum class WizardMessage {
    unsavablePath,
    unreadablePicture,
    twoColours,
    tooFewPieces,
    tooManyPieces
};

class TAutocomposizione : public QDialog {
    Q_OBJECT
  public:
    explicit TAutocomposizione(AppContext& app, QWidget* parent = nullptr);
    ~TAutocomposizione() override;

    AppContext& app;

    Bitmap sourcePicture;         // the loaded file at full resolution
    Rect previewBounds;           // where the whole picture lies in the preview
    Rect selection;               // the chosen part, in preview pixels
    float scaleX = 0, scaleY = 0; // picture pixels per preview pixel
    std::int32_t lastMouseX = 0, lastMouseY = 0;
    std::int32_t moving = 0, dragLeft = 0, dragRight = 0, dragTop = 0, dragBottom = 0;

    Bitmap preview;     // what AnteprimaI shows
    Bitmap samplePiece; // the copy of the sample mask AnteprimaP shows

    QFrame* Panel1;
    BitmapImage* AnteprimaI;
    QFrame* Panel2;
    BitmapImage* AnteprimaP;
    QLineEdit* File;
    QLineEdit* Pixel;
    UpDown* UpDown3;
    QLabel* Larghezza;
    QLabel* Altezza;
    QLabel* Colori;
    QLabel* Nxpezzi;
    QLabel* Nypezzi;
    QLabel* totale;
    QPushButton* Ok;
    QPushButton* Apri;
    QPushButton* Annulla;

    void FormActivate();
    void ApriClick();
    void AnteprimaIMouseDown(std::int32_t x, std::int32_t y);
    void AnteprimaIMouseMove(std::int32_t x, std::int32_t y);
    void AnteprimaIMouseUp(std::int32_t x, std::int32_t y);
    void UpDown3Click();
    // Return in Pixel, or Pixel losing the keyboard: the typed size is applied.
    void PixelExit();
    // An arrow key while the preview has the keyboard moves the selection;
    // false for any other key.
    bool AnteprimaIKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void OkClick();
    void AnnullaClick();

    // Escape and the close box cancel as Annulla does.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PuzzleModel& model() const;
    void buildControls();
    // detail, when given, follows the message on a line of its own.
    void message(WizardMessage which, const QString& detail = QString());

    // Opening a picture.
    void showPictureFile(const QString& path);
    void showPictureInformation(const QString& colours);
    void resetAfterRefusal();
    void clearPreview();

    // The selection.
    void prepareSelectionKeys();
    void showPreviewFocus(bool focused);
    void toggleFocusRect();
    void offsetToPicture();
    void selectionToPicture();
    void snapRight();
    void snapBottom();
    // Snaps both far edges, taking one piece off an axis whose edge would
    // leave the preview, and keeps the cut in picture pixels inside the picture.
    void snapInsidePicture();
    void showCounts();
    static QString piecesText(int count); // "60 pezzi"
    void setPreviewCursor(std::int32_t x, std::int32_t y);
    void moveSelectionBy(std::int32_t dx, std::int32_t dy);

    // The piece size.
    bool pixelEvent(QEvent* event); // true when it takes the event
    void applyPieceSize(std::int32_t size);
    void drawSamplePiece();

    bool activated_ = false;
};

} // namespace tasselio
