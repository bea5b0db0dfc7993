// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The overview window: its tool bar, the layouts computed at creation, the
// rebuild on each table or definition choice, the stretched paint, printing.
#include "views/TForm9.h"

#include "app/TForm1.h"
#include "platform/BitmapView.h"
#include "platform/HelpContext.h"
#include "platform/WaitCursor.h"
#include "platform/raster/Canvas.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm13.h"
#include "ui/TForm8.h"
#include "views/OverviewPrint.h"
#include "views/OverviewRender.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace tasselio {
namespace {

constexpr int controlBarHeight = 26;
constexpr const char* creatingText =
    QT_TRANSLATE_NOOP("tasselio::TForm9", "Tasselio sta creando l'mmagine!");

// Plain buttons cannot be checked, Check toggles by itself, and the two group kinds are each
// exclusive among their own buttons.
enum class ButtonKind { Plain, Check, TableGroup, DefinitionGroup };

// One entry of the tool bar, left to right: a button, or a separator when
// separator is set.
struct ToolBarEntry {
    // Member pointers let the constant table say which field of the window each entry fills.
    // Exactly one of separator and button is set in each row, and buildToolBar tests separator
    // first.
    QAction* TForm9::*separator;
    QToolButton* TForm9::*button;
    const char* name;
    const char* hint;
    int image;
    ButtonKind kind;
    void (TForm9::*handler)();
};

// The rows' order is the order on the bar. Separator rows can leave the hint and handler null
// because the loop moves on before reading them.
constexpr ToolBarEntry toolBar[] = {
    {nullptr, &TForm9::ToolButton1, "ToolButton1",
     QT_TRANSLATE_NOOP("tasselio::TForm9", "Panoramica tavolo"), imageMainTable,
     ButtonKind::TableGroup, &TForm9::ToolButton1Click},
    {nullptr, &TForm9::ToolButton2, "ToolButton2",
     QT_TRANSLATE_NOOP("tasselio::TForm9", "Panoramica tavolo d'appoggio"), imageSupportTable,
     ButtonKind::TableGroup, &TForm9::ToolButton2Click},
    {&TForm9::ToolButton10, nullptr, "ToolButton10", nullptr, 0, ButtonKind::Plain, nullptr},
    {nullptr, &TForm9::ToolButton8, "ToolButton8",
     QT_TRANSLATE_NOOP("tasselio::TForm9", "Definizione media"), imageScreening,
     ButtonKind::DefinitionGroup, &TForm9::ToolButton8Click},
    {nullptr, &TForm9::ToolButton9, "ToolButton9",
     QT_TRANSLATE_NOOP("tasselio::TForm9", "Definizione completa"), imageReferenceImage,
     ButtonKind::DefinitionGroup, &TForm9::ToolButton9Click},
    {&TForm9::ToolButton3, nullptr, "ToolButton3", nullptr, 0, ButtonKind::Plain, nullptr},
    {nullptr, &TForm9::ToolButton4, "ToolButton4",
     QT_TRANSLATE_NOOP("tasselio::TForm9", "Stampa panoramica"), imagePrinter, ButtonKind::Plain,
     &TForm9::ToolButton4Click},
    {&TForm9::ToolButton5, nullptr, "ToolButton5", nullptr, 0, ButtonKind::Plain, nullptr},
    {nullptr, &TForm9::ToolButton6, "ToolButton6",
     QT_TRANSLATE_NOOP("tasselio::TForm9", "Ingrandisci panoramica"), imageOverview,
     ButtonKind::Check, &TForm9::ToolButton6Click},
};

// Gathers the measures overviewLayouts works from: the work area, the whole screen, and what the
// frame adds around the client area.
OverviewScreen screenAround(QWidget* window) {
    window->winId(); // the platform window, which knows the frame
    const QScreen* screen = window->screen();
    const QRect work = screen->availableGeometry();
    const QSize whole = screen->geometry().size();
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    // QRect's right and bottom are the last pixel inside, one short of the edge: a work area 1920
    // wide starting at 0 has a right of 1919, so 1 is added to get 1920.
    return {{work.left(), work.top(), work.right() + 1, work.bottom() + 1},
            whole.width(),
            whole.height(),
            frame.width(),
            frame.height()};
}

} // namespace

TForm9::TForm9(AppContext& app, PrintTarget* printer)
    : QDialog(app.form1, Qt::Tool), app(app), printer(printer) {
    setObjectName("TForm9");
    setModal(true);
    // The bar comes before FormCreate, which checks ToolButton8 and places ControlBar1 through
    // applyLayout.
    buildToolBar();
    installHelpContext(this, overviewHelpContext, *app.help);
    FormCreate();
}

TForm9::~TForm9() = default;

void TForm9::buildToolBar() {
    ControlBar1 = new QFrame(this);
    ControlBar1->setObjectName("ControlBar1");
    ControlBar1->setAutoFillBackground(true);
    ControlBar1->setBackgroundRole(QPalette::Button);
    ToolBar1 = new QToolBar(ControlBar1);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setIconSize(QSize(imageListSize, imageListSize));
    // A QButtonGroup is exclusive by default, so checking one button releases the other in its
    // group. Two groups keep the choice of table apart from the choice of definition.
    auto* tables = new QButtonGroup(this);
    auto* definitions = new QButtonGroup(this);
    for (const ToolBarEntry& entry : toolBar) {
        if (entry.separator) {
            this->*entry.separator = ToolBar1->addSeparator();
            (this->*entry.separator)->setObjectName(entry.name);
            continue;
        }
        auto* button = new QToolButton(ToolBar1);
        button->setObjectName(entry.name);
        setIconButtonHint(button, tr(entry.hint));
        button->setAutoRaise(true);
        button->setIcon(app.form1->ImageList1[std::size_t(entry.image)]);
        button->setCheckable(entry.kind != ButtonKind::Plain);
        if (entry.kind == ButtonKind::TableGroup) tables->addButton(button);
        if (entry.kind == ButtonKind::DefinitionGroup) definitions->addButton(button);
        // The signal clicked comes from the user's click, not from setChecked, so the checks made
        // in FormCreate and FormActivate start no drawing of their own.
        connect(button, &QToolButton::clicked, this, entry.handler);
        ToolBar1->addWidget(button);
        this->*entry.button = button;
    }
    ToolBar1->resize(ToolBar1->sizeHint().width(), controlBarHeight);
}

void TForm9::FormCreate() {
    // The button and the field are set together, since setChecked alone does not change
    // definition.
    ToolButton8->setChecked(true);
    definition = mediumDefinition;
    // Scale and box are computed once, from the main table's extent, and serve the support table
    // as well.
    const OverviewLayouts layouts = overviewLayouts(app.form2->extentWidth, app.form2->extentHeight,
                                                    screenAround(this), app.model->sizeUnit6);
    overviewScale = layouts.scale;
    overviewBox = layouts.box;
    largeLayout = layouts.large;
    smallLayout = layouts.small;
    // The picture is made at the large size even though the window opens small, so enlarging only
    // needs a new stretch and printing gets the same picture in either size.
    overviewPicture =
        Bitmap(largeLayout.clientWidth, largeLayout.clientHeight, PixelFormat::Bits24);
    overviewPicture.canvas.stretchMode = StretchMode::ColorOnColor;
    sourceRect = overviewPicture.bounds();
    applyLayout(smallLayout);
}

// The fixed size keeps the user from resizing the window; only ToolButton6Click changes it. The
// stretched copy is marked stale so that the next paint makes it anew.
void TForm9::applyLayout(const OverviewLayout& layout) {
    move(layout.left, layout.top);
    setFixedSize(layout.clientWidth, layout.clientHeight);
    ControlBar1->setGeometry(0, 0, layout.clientWidth, controlBarHeight);
    shownStale_ = true;
}

void TForm9::FormActivate() {
    // Drawing the pieces holds up the event loop, so the window is painted first instead of
    // staying blank meanwhile.
    repaintNow();
    if (app.form3->tableActive) {
        overviewTable = 2;
        ToolButton2->setChecked(true);
        buildOverview(2);
    } else { // the main table, also when neither table has been activated yet
        overviewTable = 1;
        // Checking the button only shows the choice; the drawing has to be asked for separately.
        ToolButton1->setChecked(true);
        buildOverview(1);
    }
}

// Our own print dialogs take the activation for a while, and the program
// losing the focus to another one is no reason to close.
void TForm9::FormDeactivate() {
    // activeWindow is null when no window of this program is active, which is how a switch to
    // another program is told from a switch to another window here.
    if (printDialogs_ || !QApplication::activeWindow()) return;
    // This ends the modal loop that showOverview runs.
    reject();
}

bool TForm9::event(QEvent* event) {
    // Only the first activation chooses a table. A later one, such as the return from the print
    // dialogs, keeps the table the user picked and draws nothing again.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        FormActivate();
    } else if (event->type() == QEvent::WindowDeactivate) {
        FormDeactivate();
    }
    return QDialog::event(event);
}

void TForm9::buildOverview(std::int32_t table) {
    // The two windows have different types, so one branch is cast to the base they share for the
    // conditional to yield a single reference.
    TableWindow& shownTable = table == 2 ? static_cast<TableWindow&>(*app.form3) : *app.form2;
    {
        WaitCursor wait;
        app.form8->setPanelText(0, tr(creatingText));
        // The text must be painted at once, because no paint event is handled while the pieces are
        // being drawn.
        app.form8->repaintNow();
        setWindowTitle(table == 2 ? tr("Panoramica tavolo d'appoggio")
                                  : tr("Panoramica tavolo principale"));
        // The order is rebuilt before pieces is made from it: OverviewPieces keeps a reference to
        // the list, not a copy, and renderOverview draws from it.
        shownTable.rebuildPieceOrder();
        // The pieces follow the scroll when their table paints.
        const OverviewPieces pieces{shownTable.pieceOrder, shownTable.lastScrollX,
                                    shownTable.lastScrollY, table != 2};
        renderOverview(*app.model, overviewPicture, pieces, OverviewDefinition(definition),
                       overviewScale, overviewBox);
        overviewPicture.changed = {};
    }
    app.form8->setPanelText(0, QString());
    // The picture has new content at an unchanged size, so the size test in paintEvent would not
    // notice; the flag forces the stretch.
    shownStale_ = true;
    repaintNow();
}

void TForm9::rebuildShownTable() {
    // Zero means no table has been drawn yet. The new definition is then only stored, and the
    // first buildOverview uses it.
    if (overviewTable != 0) buildOverview(overviewTable);
    repaintNow();
}

void TForm9::ToolButton1Click() {
    // The table is remembered so that a later change of definition redraws this one.
    overviewTable = 1;
    buildOverview(1);
}

void TForm9::ToolButton2Click() {
    overviewTable = 2;
    buildOverview(2);
}

void TForm9::ToolButton8Click() {
    // The field is set before the rebuild, because buildOverview reads it when it draws.
    definition = mediumDefinition;
    rebuildShownTable();
}

void TForm9::ToolButton9Click() {
    definition = fullDefinition;
    rebuildShownTable();
}

// The picture keeps its size; only its stretch to the window changes.
void TForm9::ToolButton6Click() {
    enlarged = enlarged ? 0 : 1;
    applyLayout(enlarged ? largeLayout : smallLayout);
    update();
    repaintNow();
}

void TForm9::ToolButton4Click() {
    if (!printer) return;
    // The dialogs deactivate this window. Without the flag FormDeactivate would reject it, and the
    // overview would close while its picture is being printed.
    printDialogs_ = true;
    printOverview(*app.dialogs, *printer, overviewPicture);
    printDialogs_ = false;
}

void TForm9::repaintNow() {
    // Unlike update, repaint draws before it returns, which buildOverview relies on between its
    // long steps. A hidden window is skipped, and its stale flag waits for the first paint.
    if (isVisible()) repaint();
}

// The picture is stretched over the whole client area, colour on colour;
// the tool bar lies over its top.
void TForm9::paintEvent(QPaintEvent*) {
    // The stretched copy is kept between paints, so uncovering the window costs only a drawImage.
    // It is made again when the content is stale or the window's size no longer matches.
    if (shownStale_ || shown_.width() != width() || shown_.height() != height()) {
        // The size is set first, since the bounds used as the copy's target are read from it.
        shown_.setSize(width(), height());
        shown_.canvas.stretchMode = StretchMode::ColorOnColor;
        shown_.canvas.copyMode = CopyMode::SourceCopy;
        copyRect(shown_, shown_.bounds(), overviewPicture, sourceRect);
        shown_.changed = {};
        shownStale_ = false;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, viewAsImage(std::as_const(shown_)));
}

void showOverview(AppContext& app, PrintTarget* printer) {
    // The window lives on the stack although form1 is its parent: it is destroyed on return from
    // here and takes itself off the parent's list, so form1 does not delete it a second time.
    TForm9 overview(app, printer);
    overview.exec();
}

} // namespace tasselio
