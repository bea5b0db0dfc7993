// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The main window: a strip along the top of the screen with the caption
// buttons that drop down the menus and the icon tool bars. It owns the puzzle
// model and routes every command to the window that carries it out.
#pragma once

#include "app/AppContext.h"
#include "model/PuzzleModel.h"
#include "model/UndoHistory.h"
#include "platform/Language.h"
#include "ui/ProgramResources.h"

#include <QCursor>
#include <QIcon>
#include <QWidget>

#include <vector>

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;
class QToolButton;

namespace tasselio {

struct ProgramState;
class Recovery;
class TableWindow;

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    TForm1(AppContext& app, ProgramState& program);
    ~TForm1() override;

    AppContext& app;
    ProgramState& program; // values kept for the whole run
    PuzzleModel& model;
    Recovery* recovery = nullptr; // autosave and recovery, made with the window

    // Source of the drop-down menus; never shown itself.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* ApriPuzzle1 = nullptr;
    QAction* ApriPuzzle2 = nullptr;
    QAction* SalvaPuzzle1 = nullptr;
    QAction* Salvacome1 = nullptr;
    QAction* Clhiudi1 = nullptr;
    QMenu* VisualizzaTavolo1 = nullptr;
    QAction* Tavolo1 = nullptr;
    QAction* Tavololavoro1 = nullptr;
    QAction* Scatole1 = nullptr;
    QAction* Immaginediriferimento1 = nullptr;
    QAction* Panoramicatavolocorrente1 = nullptr;
    QAction* Ingrandisci1 = nullptr;
    QAction* Riduci1 = nullptr;
    QAction* Zoomcento1 = nullptr;
    QAction* Adattaaltavolo1 = nullptr;
    QMenu* Tavoli = nullptr;
    QAction* Sovrapponi1 = nullptr;
    QAction* Disponiinverticale1 = nullptr;
    QAction* Disponiinorizzontale1 = nullptr;
    QMenu* Strumenti = nullptr;
    QAction* Selezionepezzicontenutinelretino1 = nullptr;
    QAction* Ricercapezzi1 = nullptr;
    QAction* Annulla1 = nullptr;
    QAction* Ripeti1 = nullptr;
    QMenu* Opzioni1 = nullptr;
    QAction* Scheglicoloresfondo = nullptr;
    QMenu* Visualizzazionepuzzleselezionati1 = nullptr;
    QAction* Coloriinvertiti1 = nullptr;
    QAction* Retinatura1 = nullptr;
    QAction* Coloreretinatura1 = nullptr;
    QAction* Suoni1 = nullptr;
    QAction* Inpostastampante1 = nullptr;
    QMenu* Lingua1 = nullptr;
    QAction* Automatica1 = nullptr;
    QAction* Italiano1 = nullptr;
    QAction* English1 = nullptr;
    QMenu* N1 = nullptr;
    QAction* Guidainlinea1 = nullptr;
    QAction* Informazionisulprogramma1 = nullptr;
    QMenu* Sel1 = nullptr;
    QAction* Selezionatuttiipezzi1 = nullptr;
    QAction* Deselezionatuttiipezzi1 = nullptr;

    QFrame* ControlBar1 = nullptr;
    QToolBar* ToolBar1 = nullptr; // caption buttons, one per menu
    QFrame* ControlBar2 = nullptr;
    QToolBar* ToolBar2 = nullptr; // puzzle file commands
    QToolButton* ToolButton3 = nullptr;
    QToolButton* ToolButton10 = nullptr;
    QToolButton* ToolButton11 = nullptr;
    QToolBar* ToolBar3 = nullptr; // windows
    QToolButton* ToolButton4 = nullptr;
    QToolButton* ToolButton8 = nullptr;
    QToolButton* ToolButton7 = nullptr;
    QToolButton* ToolButton16 = nullptr;
    QToolButton* ToolButton17 = nullptr;
    QToolBar* ToolBar4 = nullptr; // tools and selection
    QToolButton* ToolButton12 = nullptr;
    QToolButton* ToolButton13 = nullptr;
    QToolButton* ToolButton18 = nullptr;
    QToolButton* ToolButton21 = nullptr;
    QToolBar* ToolBar5 = nullptr; // help
    QToolButton* ToolButton15 = nullptr;

    std::vector<QIcon> ImageList1;
    QTimer* Timer1 = nullptr; // never enabled
    QTimer* Timer2 = nullptr; // opens the puzzle named on the command line

    // Creation steps after the widgets exist: installation key, size unit,
    // templates, splash. False when the program must end.
    bool FormCreate();
    void FormActivate();

    // The puzzle-command group, enabled when a puzzle exists.
    void enablePuzzleCommands(bool enabled);
    // A change worth saving that the undo history does not hold: modified
    // set and the save commands on, and no undo comes back to the saved
    // game. Without a puzzle there is nothing to save, so nothing changes.
    // The player's moves, undo and redo set modified themselves: it says
    // whether the game differs from the one last saved or loaded.
    void markModified();
    // The game is the one saved or loaded: modified cleared and the save
    // commands off, and this point of the undo history remembered as it.
    void clearModified();

    // The puzzle commands: new (ApriPuzzle1, ToolButton3, the quick start),
    // open (ApriPuzzle2, ToolButton10, the quick start), save (SalvaPuzzle1,
    // ToolButton11), save as (Salvacome1) and exit (Clhiudi1).
    void newPuzzle();
    void openPuzzle();
    void savePuzzle();
    void savePuzzleAs();
    void exitProgram();
    // Back to the state without a puzzle; modified and the file path stay.
    void discardPuzzle();
    // Offers to save unsaved changes, with Cancel for new and open: false
    // when the command that asked must stop.
    bool savePrompt(bool withCancel);
    // A file handed over by a later start of the program (empty: none): the
    // program comes to the front and opens it as the open command would.
    // False when it cannot now, because a modal window is open.
    bool takeHandedFile(const QString& path);

    // Window commands.
    void Tavolo1Click();
    void Tavololavoro1Click();
    void Scatole1Click();
    void Immaginediriferimento1Click();
    void Panoramicatavolocorrente1Click();
    // The zoom of the current table: a step about the middle of its view,
    // back to the table's own size, or the whole table in view.
    void Ingrandisci1Click();
    void Riduci1Click();
    void Zoomcento1Click();
    void Adattaaltavolo1Click();
    void Informazionisulprogramma1Click();
    void Sovrapponi1Click();
    void Disponiinverticale1Click();
    void Disponiinorizzontale1Click();
    // The container manager and the reference image open, the first time,
    // in the corners of the main table where they cover no menu; the quick
    // start in the middle of the screen.
    void placeToolWindowsWhenShown();

    // Tool and selection commands.
    void ToolButton12Click();
    void Selezionepezzicontenutinelretino1Click();
    void ToolButton18Click(); // also Ricercapezzi1
    void Selezionatuttiipezzi1Click();
    void Deselezionatuttiipezzi1Click();

    // Taking the player's moves back and making them again. A move runs
    // between beginPlayerAction and endPlayerAction (nested calls count as
    // one move); it is kept when it changed something.
    UndoHistory& undoHistory;
    void Annulla1Click();
    void Ripeti1Click();
    void beginPlayerAction();
    void endPlayerAction();
    // Ends a move still open, as a press whose release never came.
    void closePlayerAction();
    // A press on a table begins a move; the double-click that follows it
    // continues that move, so that one undo takes both back.
    void beginPressAction();
    void continuePressAction();
    bool playerActionOpen() const { return actionDepth_ > 0; }
    void clearUndoHistory();
    // Group-selection mode on or off, with the commands it keeps off.
    void showGroupSelectionMode(std::int32_t active);

    // Option and help commands.
    void ScheglicoloresfondoClick();
    void Coloriinvertiti1Click();
    void Retinatura1Click();
    void Coloreretinatura1Click();
    void Suoni1Click();
    void Inpostastampante1Click();
    // The language of the texts: kept for the next start, which uses it.
    void Automatica1Click();
    void Italiano1Click();
    void English1Click();
    void chooseLanguage(LanguageChoice choice);
    void showLanguageChoice(LanguageChoice choice);
    void Guidainlinea1Click();
    // The check marks of the options and the colour item as the model has them.
    void showOptionsInMenus();

    void Timer2Timer();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Closing the main window: the save prompt, then the program ends.
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildImageList();
    void buildMenus();
    void buildToolBars();
    void fitToScreenTop();

    void placeTablesBelow();
    void showQuickStart();
    void startCommandLineLoad();
    void setToolCursor(const QCursor& cursor);
    void repaintTablesWithSelection();
    void showPuzzleWindow(QWidget* window, const char* missingPuzzleText);

    void hideQuickStart();
    void releaseTableLists();
    // The save of the save command: under puzzleFilePath, or a name chosen
    // in SaveDialog1 when there is none. False when nothing was saved.
    bool saveUnderCurrentName();
    // Stores the model and makes path the puzzle's file. False when nothing
    // was written.
    bool writePuzzleFile(const QString& path);

    std::vector<QAction*> puzzleActions_;
    std::vector<QWidget*> puzzleButtons_;
    bool exitConfirmed_ = false; // the exit command has asked already
    // The piece size a wizard cancelled while a puzzle was kept chose last;
    // 0 for the puzzle's own.
    std::int16_t nextWizardSizeUnit_ = 0;
    void updateUndoCommands();
    void takeBackOrRedo(bool back);
    // modified and the save commands after a move, an undo or a redo.
    void showChangeSinceSave();
    void showSaveNeeded(bool needed);
    std::int32_t actionDepth_ = 0;
    PlayState actionStart_;        // the state when the open move began
    bool pressActionOpen_ = false; // the open move began with a press on a table
    bool joinLastStep_ = false;    // the open move ends as part of the last step
    bool lastStepFromPress_ = false;
};

} // namespace tasselio
