// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The search window's controls, its creation with the enlarged model piece,
// the container list, the pick cursors and the mouse on the piece image.
#include "containers/TForm12.h"

#include "app/TForm1.h"
#include "containers/TForm5.h"
#include "platform/FramePlacement.h"
#include "platform/HelpContext.h"
#include "platform/raster/Canvas.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"
#include "ui/BitmapImage.h"
#include "ui/PlacedControls.h"
#include "ui/TForm13.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace tasselio {
namespace {

// Builds the modal search window and runs its picture, its container list and the switching
// between picks. The constructor makes the tool bar and controls first, because FormCreate then
// fills them with starting values, the enlarged piece and the containers in use. Mouse events on
// the image come in through eventFilter, and Image1Click hands a click to the colour pick or the
// side pick, whichever mode is on. One flag records whether a pick cursor is in force, so that it
// is taken off once, even when the window is destroyed during a pick.
constexpr QSize clientSize{297, 145};
constexpr QRect toolBarGeometry{0, 0, 297, 28};
constexpr QRect panel1Geometry{4, 34, 103, 103};
// Fills Panel1 inside a 2 pixel border: 2 + 99 + 2 = 103. The swatch fits Panel2 the same way, 37
// + 4 = 41 by 13 + 4 = 17.
constexpr std::int32_t image1Size = 99;
constexpr QRect label1Geometry{116, 34, 100, 16};
constexpr QRect trackBarGeometry{112, 50, 181, 28};
constexpr QRect label2Geometry{116, 86, 50, 16};
constexpr QRect panel2Geometry{166, 84, 41, 17};
constexpr std::int32_t image2Width = 37, image2Height = 13;
constexpr QRect okGeometry{116, 112, 82, 25};
constexpr QRect cancelGeometry{208, 112, 82, 25};
constexpr int comboWidth = 160;
constexpr QSize toolButtonSize{22, 22};
constexpr int toleranceMin = 6, toleranceMax = 51, toleranceStart = 12;

QFrame* sunkenPanel(QWidget* parent, const char* name, QRect geometry) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

} // namespace

// The main window, the container manager, the help and a valid searchModelPiece must be in place
// beforehand, since the building steps read them.
TForm12::TForm12(AppContext& app, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), app(app) {
    setObjectName("TForm12");
    setWindowTitle(tr("Ricerca pezzi"));
    setModal(true);
    setFixedSize(clientSize);
    buildToolBar();
    buildControls();
    installHelpContext(this, searchWindowHelpContext, *app.help);
    // Centring waits for the first show, because the window's frame has no known size before then.
    whenFirstShown(this, [this] { centreByFrame(this, workAreaOf(this)); });
    FormCreate();
    // Set last, so that code reaching the window through app finds its controls built and its list
    // filled.
    app.form12 = this;
}

// A container manager shown from here was made usable over this window; it
// goes back to being a tool window of the window that owns it.
TForm12::~TForm12() {
    // The override cursor belongs to the whole application and would otherwise outlast the window.
    restoreScreenCursor();
    if (app.form5 && app.form5->windowHandle() &&
        app.form5->windowHandle()->transientParent() == windowHandle()) {
        // Reached only while the manager still hangs on this window; with no owner, or an owner
        // without a native window, the link is simply cleared.
        const QWidget* owner = app.form5->parentWidget();
        app.form5->windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
    }
    app.form12 = nullptr;
}

void TForm12::buildToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setGeometry(toolBarGeometry);
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(imageListSize, imageListSize));
    const std::vector<QIcon>& images = app.form1->ImageList1;
    // Each call also adds its button to the bar, so the order of the calls is the order on screen.
    const auto toolButton = [&](const char* name, const QString& hint, const QIcon& icon,
                                void (TForm12::*handler)()) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(name);
        setIconButtonHint(b, hint);
        b->setIcon(icon);
        b->setAutoRaise(true);
        b->setFixedSize(toolButtonSize); // narrow enough for the whole container name
        connect(b, &QToolButton::clicked, this, handler);
        ToolBar1->addWidget(b);
        return b;
    };
    ToolButton1 = toolButton("ToolButton1", tr("Ricerca per forma"), images[imageSearch],
                             &TForm12::ToolButton1Click);
    // A checkable button changes state before clicked is sent, so the handler reads the new state
    // from isChecked.
    ToolButton1->setCheckable(true);
    ToolButton3 = toolButton("ToolButton3", tr("Ricerca per colore"), images[imageBackgroundColour],
                             &TForm12::ToolButton3Click);
    ToolButton3->setCheckable(true);
    ToolBar1->addSeparator();
    ToolButton4 =
        toolButton("ToolButton4", tr("Seleziona lato puzzle"),
                   QIcon(loadCursorResource(cursorSidePick).pixmap()), &TForm12::ToolButton4Click);
    ToolButton4->setEnabled(false);
    ToolButton5 = toolButton("ToolButton5", tr("Seleziona colore"),
                             QIcon(loadCursorResource(cursorColourPick).pixmap()),
                             &TForm12::ToolButton5Click);
    // Stays disabled until ToolButton3Click turns the search by colour on; the tolerance slider
    // follows the same switch.
    ToolButton5->setEnabled(false);
    ToolBar1->addSeparator();
    ComboBox1 = new QComboBox(ToolBar1);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setFixedWidth(comboWidth);
    setHint(ComboBox1, tr("Selezione del contenitore"));
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
    // filling the list does not call the handler.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    ToolBar1->addWidget(ComboBox1);
    ToolButton7 = toolButton("ToolButton7", tr("Gestore contenitori"), images[imageContainers],
                             &TForm12::ToolButton7Click);
}

void TForm12::buildControls() {
    Panel1 = sunkenPanel(this, "Panel1", panel1Geometry);
    Image1 = new BitmapImage(Panel1, "Image1", false);
    Image1->setGeometry(2, 2, image1Size, image1Size);
    // Without tracking, moves would arrive only while a button is held down.
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);
    // scale() divides by this width, and drawEnlargedPiece stretches over these bounds, so the
    // size must be set before FormCreate runs.
    image1Picture.setSize(image1Size, image1Size);
    Image1->setBitmap(&image1Picture);
    Image1->setAccessibleName(tr("Pezzo campione")); // the piece whose side or colour is sought

    Label1 = placedLabel(this, "Label1", tr("Tolleranza"), label1Geometry);
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setGeometry(trackBarGeometry);
    TrackBar1->setRange(toleranceMin, toleranceMax);
    TrackBar1->setTickInterval(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setEnabled(false);
    Label1->setBuddy(TrackBar1); // a screen reader names the slider by it

    Label2 = placedLabel(this, "Label2", tr("Colore"), label2Geometry);
    Panel2 = sunkenPanel(this, "Panel2", panel2Geometry);
    Image2 = new BitmapImage(Panel2, "Image2", false);
    Image2->setGeometry(2, 2, image2Width, image2Height);
    image2Picture.setSize(image2Width, image2Height);
    Image2->setBitmap(&image2Picture);
    Image2->setAccessibleName(Label2->text()); // the swatch is named by its caption

    BitBtn1 = placedButton(this, "BitBtn1", tr("OK"), okGeometry);
    BitBtn2 = placedButton(this, "BitBtn2", tr("Annulla"), cancelGeometry);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm12::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm12::BitBtn2Click);
}

void TForm12::FormCreate() {
    closeResult = searchShowsNothing;
    targetContainer = 0;
    searchColour = -1;
    sideCode = 0;
    TrackBar1->setValue(toleranceStart);
    drawEnlargedPiece();
    // The button colour makes the swatch look empty; ToolButton3Click puts it back when the search
    // by colour is turned off.
    fillSwatch(colourFromPixel(palette().color(QPalette::Button).rgb()));
    fillContainerList();
}

// The index is not checked, and the reference is good only while the model's piece list keeps its
// storage.
const PieceRecord& TForm12::modelPiece() const {
    const PuzzleModel& model = *app.model;
    return model.pieces[std::size_t(model.searchModelPiece)];
}

// With sizeUnit6 at 60 this is 99 / 60 = 1.65, so piece pixel 20 begins at image pixel 33.
float TForm12::scale() const {
    return float(image1Picture.width()) / float(app.model->sizeUnit6);
}

// Composed as the container view does, always in the normal look, and
// stretched colour on colour so that every pixel shown is one of the piece's.
void TForm12::drawEnlargedPiece() {
    PuzzleModel& model = *app.model;
    const std::int32_t p = model.searchModelPiece;
    buildPieceMask(model, p);
    buildPieceImage(model, p);
    enlargedPiece.setSize(model.sizeUnit6, model.sizeUnit6);
    enlargedPiece.canvas.stretchMode = StretchMode::ColorOnColor;
    fillBitmap(enlargedPiece, model.tableColour);
    drawPieceMasked(model, enlargedPiece, 0, 0);
    image1Picture.canvas.copyMode = CopyMode::SourceCopy;
    image1Picture.canvas.stretchMode = StretchMode::ColorOnColor;
    // Stretches the whole square over the whole image, which is what lets the single factor from
    // scale() convert between the two.
    copyRect(image1Picture, image1Picture.bounds(), enlargedPiece, enlargedPiece.bounds());
    Image1->update();
}

void TForm12::fillContainerList() {
    ComboBox1->clear();
    ComboBox1->addItem(TForm5::containerName(0));
    // Containers not in use are skipped, so a row is not a container index: with 1 and 3 in use,
    // row 2 is container 3.
    for (std::int32_t k = 1; k < containerCount; ++k)
        if (app.form5->containers[k].inUse) ComboBox1->addItem(TForm5::containerName(k));
    ComboBox1->setCurrentIndex(0);
    // Set by hand, since selecting the first row in code does not reach ComboBox1Change.
    targetContainer = 0;
}

void TForm12::ComboBox1Change() {
    // Looks the container up by name because rows and indices can differ; a name that matches no
    // numbered container gives 0, the main one.
    targetContainer = TForm5::containerIndexOf(ComboBox1->currentText());
}

// The manager stays usable while this window waits: it rides above it, as
// a window this one opened.
void TForm12::ToolButton7Click() {
    TForm5& manager = *app.form5;
    // Asking for the id forces the native window into being; before the manager's first show
    // windowHandle() could still be null.
    manager.winId();
    manager.windowHandle()->setTransientParent(windowHandle());
    manager.show();
    manager.raise();
}

void TForm12::showPickCursor(int resource) {
    const QCursor cursor = loadCursorResource(resource);
    // Qt keeps override cursors on a stack. Going from one pick straight to the other replaces the
    // top entry instead of adding one, so a single restore still brings back the earlier cursor.
    if (pickCursorShown_)
        QApplication::changeOverrideCursor(cursor);
    else
        QApplication::setOverrideCursor(cursor);
    pickCursorShown_ = true;
}

void TForm12::restoreScreenCursor() {
    // Guarded by the flag, so a repeated call does nothing and cannot take off an override that
    // this window did not set.
    if (pickCursorShown_) QApplication::restoreOverrideCursor();
    pickCursorShown_ = false;
}

void TForm12::Image1Click(std::int32_t x, std::int32_t y) {
    // With neither mode on, the click is ignored.
    if (pickColourMode == 1)
        pickColourAt(x, y);
    else if (pickSideMode == 1)
        chooseSideAt(x, y);
}

void TForm12::reject() {
    // QDialog's own reject would return 0, which is no SearchResult value.
    done(closeResult);
}

// A click is a left release inside the image, as a button's click is.
bool TForm12::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // Moves are passed on without a range check; while a button is held they can lie
            // outside the image.
            Image1MouseMove(at.x(), at.y());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            // The image keeps receiving the mouse after a press, so a release can fall outside it.
            // The rectangle covers 0 to 98 both ways; x = 99 is no click.
            if (mouse->button() == Qt::LeftButton && Image1->rect().contains(at))
                Image1Click(at.x(), at.y());
        }
    }
    // The event still goes on to the image, since the filter only listens.
    return QDialog::eventFilter(watched, event);
}

} // namespace tasselio
