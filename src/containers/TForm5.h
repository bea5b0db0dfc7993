// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The container manager, "Gestore contenitori": the ten containers of pieces
// and the tool window that shows one container at a time, one piece at a
// time, and moves pieces between the containers and the tables.
#pragma once

#include "app/AppContext.h"
#include "containers/Container.h"
#include "platform/raster/Bitmap.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolBar;
class QToolButton;

namespace tasselio {

class TableWindow;

constexpr int containerManagerHelpContext = 105;

class TForm5 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm5(AppContext& app);
    ~TForm5() override;

    AppContext& app;
    std::array<Container, containerCount>& containers; // kept in the game
    std::int16_t currentContainer = 0;
    std::int32_t shownSelected = 0; // the view last drew its piece selected
    Bitmap viewBitmap;              // 6u square in which the shown piece is composed

    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr; // the piece view
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* ToolButton1 = nullptr;  // "Precedente"
    QToolButton* ToolButton2 = nullptr;  // "Successivo"
    QToolButton* ToolButton3 = nullptr;  // "Ruota a destra"
    QToolButton* ToolButton4 = nullptr;  // "Ruota a sinistra"
    QToolButton* ToolButton7 = nullptr;  // "Mischia puzzle"
    QToolButton* ToolButton9 = nullptr;  // "Seleziona/Deseleziona", drops down Selezione
    QToolButton* ToolButton11 = nullptr; // "Esporta", drops down Esporta
    QToolButton* ToolButton13 = nullptr; // "Nuovo contenitore"
    QToolButton* ToolButton14 = nullptr; // "Elimina contenitore"
    QMenu* Selezione = nullptr;
    QAction* Selezionatuttiipezzi1 = nullptr;
    QAction* Deselezionatuttiipezzi1 = nullptr;
    QMenu* Esporta = nullptr;
    QMenu* Ipezziselezionati1 = nullptr;
    QAction* Sultavolo1 = nullptr;
    QAction* Sultavolodappoggio1 = nullptr;
    QMenu* Ipezzidelbordo1 = nullptr;
    QAction* Sultavolo2 = nullptr;
    QAction* Sultavolodappoggio2 = nullptr;
    QMenu* Tuttiipezzi1 = nullptr;
    QAction* Sultavolo3 = nullptr;
    QAction* Sultavolodappoggio3 = nullptr;

    // "Contenitore principale" for 0, "k° contenitore" for 1..9.
    static QString containerName(std::int32_t k);
    // The container a selector entry names; 0 for any other text.
    static std::int32_t containerIndexOf(const QString& name);

    // The model, as the rest of the program uses it.
    void AddToContainer(std::int32_t k, std::int32_t p);
    // Edit1 gives container k's count again when k is the one shown.
    void showCount(std::int32_t k);
    void RebuildBrowseOrder(std::int32_t k);
    void ShuffleBrowseOrder(std::int32_t k);
    void ResetContainers();
    void ShowContainerPiece();
    QString CountText(std::int32_t k) const;
    // Inserts container k's name where the sorted ComboBox1 wants it; its position.
    int addContainerEntry(std::int32_t k);
    // Selects the ComboBox1 entry of currentContainer, as after loading a puzzle.
    void selectCurrentContainerEntry();

    // Puts the shown piece of the current container on table with its box at
    // (x, y); does nothing when the container is empty.
    void DealShownPiece(TableWindow& table, std::int32_t x, std::int32_t y);

    // The piece view.
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Image1DblClick();

    void ComboBox1Change();
    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void ToolButton4Click();
    void ToolButton7Click();
    void ToolButton13Click();
    void ToolButton14Click();
    void Selezionatuttiipezzi1Click();
    void Deselezionatuttiipezzi1Click();

    // The exports: selected, border or all pieces onto the main or support table.
    void Sultavolo1Click();
    void Sultavolodappoggio1Click();
    void Sultavolo2Click();
    void Sultavolodappoggio2Click();
    void Sultavolo3Click();
    void Sultavolodappoggio3Click();

    void FormShow();
    void FormActivate();
    void FormClose();

    // Memo1's text into the current container's note, and back.
    void storeNote();
    // The current container's note in Memo1, as yet unedited.
    void showNote();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void buildControls();
    void buildToolBar();
    // The tool buttons' pictures, in ink that reads on the palette's buttons.
    void drawToolIcons();
    void buildMenus();
    void setKeyboardOrder();
    // The piece view's mouse and keys; true when the event is taken.
    bool pieceViewEvent(QEvent* event);

    // The piece at the current container's cursor; -1 when it is empty.
    std::int32_t shownPiece() const;
    // The view, the count and the note of the current container.
    void showCurrentContainer();
    void clearView();
    void turnShownPiece(std::int32_t quarterTurns);
    void setSelectedOfCurrent(std::int32_t selected);
    // Memo1 holds no more than the note keeps: one line of noteCapacity characters.
    void keepNoteInSlot();
    int noteEditStart_ = 0, noteEditLength_ = 0; // the last change of Memo1's text

    // The exports and transfers.
    enum class ExportKind { Selected, Border, All };
    void exportPieces(TableWindow& table, ExportKind kind);
    void exportAll(TableWindow& table);
    // Moves the pieces of the current container that pass, in browse order,
    // to random spots (of the top-left part of the table for a divisor d
    // above 1); how many moved.
    template <typename Passes>
    std::int32_t exportWhere(TableWindow& table, std::int32_t d, Passes passes);
    // Pieces of the current container onto table, in the order given, each
    // placed by place before it is drawn.
    void dealPieces(TableWindow& table, const std::vector<PieceIndex>& pieces,
                    const std::function<void(std::int32_t p)>& place);
    // After pieces left the current container: the view, or the empty look.
    void showAfterRemoval();
};

} // namespace tasselio
