// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The piece search window, "Ricerca pezzi": the model piece enlarged, on which
// the user picks a free side and a colour, the target container, and OK,
// which gathers the pieces that could fit into that container.
#pragma once

#include "app/AppContext.h"
#include "platform/raster/Bitmap.h"
#include "platform/raster/Rect.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QToolBar;
class QToolButton;

namespace tasselio {

class BitmapImage;
struct PieceRecord;

constexpr int searchWindowHelpContext = 130;

// What the window returns when it closes.
enum SearchResult : int { searchShowsNothing = 1, searchFoundPieces = 2 };

class TForm12 : public QDialog {
    Q_OBJECT
  public:
    // For the main window's searchModelPiece. Registers itself as
    // app.form12 for as long as it lives.
    TForm12(AppContext& app, QWidget* parent);
    ~TForm12() override;

    AppContext& app;
    Bitmap enlargedPiece;            // the model piece composed on a 6u square
    Bitmap image1Picture;            // what Image1 shows: the piece stretched over it
    Bitmap image2Picture;            // the colour swatch
    std::int32_t pickColourMode = 0; // the next click on Image1 picks a colour
    std::int32_t pickSideMode = 0;   // the next click on Image1 chooses a side
    Rect sideRect;                   // the focus rectangle marking a side, in Image1 pixels
    std::int32_t sideRectShown = 0;
    std::int32_t sideCode = 0; // the edge code sought; 0 for none
    std::int32_t targetContainer = 0;
    std::int32_t searchColour = -1; // 0x00BBGGRR; -1 for none
    std::int32_t closeResult = searchShowsNothing;

    QToolBar* ToolBar1 = nullptr;
    QToolButton* ToolButton1 = nullptr; // "Ricerca per forma"
    QToolButton* ToolButton3 = nullptr; // "Ricerca per colore"
    QToolButton* ToolButton4 = nullptr; // "Seleziona lato puzzle"
    QToolButton* ToolButton5 = nullptr; // "Seleziona colore"
    QComboBox* ComboBox1 = nullptr;
    QToolButton* ToolButton7 = nullptr; // "Gestore contenitori"
    QFrame* Panel1 = nullptr;
    BitmapImage* Image1 = nullptr;
    QLabel* Label1 = nullptr; // "Tolleranza"
    QSlider* TrackBar1 = nullptr;
    QLabel* Label2 = nullptr; // "Colore"
    QFrame* Panel2 = nullptr;
    BitmapImage* Image2 = nullptr;
    QPushButton* BitBtn1 = nullptr; // "OK"
    QPushButton* BitBtn2 = nullptr; // "Annulla"

    void ToolButton1Click();
    void ToolButton3Click();
    void ToolButton4Click();
    void ToolButton5Click();
    void ComboBox1Change();
    void ToolButton7Click();
    // (x, y) in Image1's client pixels.
    void Image1Click(std::int32_t x, std::int32_t y);
    void Image1MouseMove(std::int32_t x, std::int32_t y);
    void BitBtn1Click();
    void BitBtn2Click();

    // "Contenitore principale" and every auxiliary container in use; the
    // first entry selected and the main container the target. The container
    // manager calls it when it creates or deletes a container.
    void fillContainerList();

    // Escape and the close box: the window returns closeResult.
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void buildToolBar();
    void buildControls();
    void drawEnlargedPiece();
    const PieceRecord& modelPiece() const;
    // Pixels of Image1 per pixel of the enlarged piece.
    float scale() const;

    // The pick cursors: one of the program's cursors while a pick lasts,
    // then what was in force before.
    void showPickCursor(int resource);
    void restoreScreenCursor();

    // Choosing a side.
    void toggleSideRect();
    void chooseSideAt(std::int32_t x, std::int32_t y);
    void endSidePicking();
    // Picking a colour.
    void pickColourAt(std::int32_t x, std::int32_t y);
    void fillSwatch(Colour colour);
    void endColourPicking();
    // The checks before a search; false after telling the user why not.
    bool readyToSearch();

    bool pickCursorShown_ = false;
    Rect chosenSideRect_; // marks the chosen side, empty while none is chosen
};

} // namespace tasselio
