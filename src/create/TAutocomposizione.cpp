// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The wizard's controls, its appearing, its messages and its two ways out:
// OK, which cuts the chosen part of the picture into the puzzle picture, and
// cancel in all its forms.
#include "create/TAutocomposizione.h"

#include "create/UpDown.h"
#include "model/PuzzleModel.h"
#include "platform/Dialogs.h"
#include "platform/FramePlacement.h"
#include "platform/HelpContext.h"
#include "platform/raster/Canvas.h"
#include "ui/BitmapImage.h"
#include "ui/PlacedControls.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace tasselio {
namespace {

// Builds a fixed-size modal dialog in code and ends it by filling the model's puzzle picture or by
// marking the model as having no picture. The constructor creates the controls once and the first
// show resets their texts and preview; from then on eventFilter sends the mouse, key and focus
// events of AnteprimaI, and the events of Pixel, to their handlers. The state shared with those
// handlers is the PuzzleModel: opening a picture sets pictureLoaded, nx and ny there, and OkClick
// checks them again before it cuts. Both ways out must leave pictureLoaded telling the truth.
constexpr int wizardHelpContext = 135;
constexpr QSize clientSize{432, 330};
constexpr const char* context = "tasselio::TAutocomposizione";

struct MessageDesign {
    // The untranslated source text; message() translates it when it is shown, so the table can
    // stay constexpr.
    const char* text;
    MessageIcon icon;
};

// Indexed by WizardMessage.
constexpr MessageDesign messageDesign[] = {
    {QT_TRANSLATE_NOOP("tasselio::TAutocomposizione",
                       "Non è possibile utilizzare un'immagine il cui percorso contiene un a capo\n"
                       "o inizia con uno spazio: il puzzle non si potrebbe salvare!\n"
                       "Rinominare il file o la cartella e riprovare."),
     MessageIcon::Information},
    {QT_TRANSLATE_NOOP("tasselio::TAutocomposizione",
                       "Non è possibile aprire il file immagine indicato!"),
     MessageIcon::Information},
    {QT_TRANSLATE_NOOP("tasselio::TAutocomposizione",
                       "Non è possibile utilizzare immagini con meno di 16 colori!"),
     MessageIcon::None},
    {QT_TRANSLATE_NOOP("tasselio::TAutocomposizione",
                       "Non è possibile creare puzzle con meno di 2 x 2 pezzi!\n"
                       "Diminuire le dimensioni del singolo pezzo e riprovare!"),
     MessageIcon::None},
    {QT_TRANSLATE_NOOP("tasselio::TAutocomposizione",
                       "Non è possibile realizzare puzzle con più di 5000 pezzi!\n"
                       "Aumentare le dimensioni dei singoli pezzi\n"
                       "oppure selezionare una parte dell'immagine."),
     MessageIcon::Information},
};

// A panel with a single border holding an image control of inner size, its
// room filled in the palette's colour of role.
QFrame* imagePanel(QWidget* parent, const char* name, QPoint at, QSize inner,
                   QPalette::ColorRole role) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(1);
    // The border takes one pixel on each side, so an inner size of 178 x 114 needs a panel of 180
    // x 116, and the image inside has to be placed at 1, 1.
    panel->setGeometry(QRect(at, inner + QSize(2, 2)));
    // Without this Qt leaves the background of a child widget unpainted and the role set below
    // would have no effect.
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(role);
    return panel;
}

// A group with three rows of caption and value; the value labels are returned.
QGroupBox* infoGroup(QWidget* parent, const char* name, const char* title, QRect geometry,
                     const char* const (&captions)[3], const char* const (&valueNames)[3],
                     QLabel* (&values)[3]) {
    // Title and captions arrive as source literals that the callers only mark for translation, so
    // they are looked up here.
    auto* group = new QGroupBox(QCoreApplication::translate(context, title), parent);
    group->setObjectName(name);
    group->setGeometry(geometry);
    // The values start after the widest caption, whatever the font.
    int captionWidth = 0;
    for (const char* caption : captions)
        captionWidth = std::max(captionWidth, group->fontMetrics().horizontalAdvance(
                                                  QCoreApplication::translate(context, caption)));
    // A left margin of 8 and a gap of 6: with a widest caption of 90 pixels the values start at
    // 104, and in a group 206 wide each gets 206 - 104 - 4 = 98 pixels.
    const int valueLeft = 8 + captionWidth + 6;
    for (int row = 0; row < 3; ++row) {
        // The rows start at 22, 42 and 62, so the last label ends at 78, inside the groups' height
        // of 86.
        const int y = 22 + 20 * row;
        QLabel* caption =
            placedLabel(group, "", QCoreApplication::translate(context, captions[row]),
                        {8, y, captionWidth + 4, 16});
        values[row] = placedLabel(group, valueNames[row], "",
                                  {valueLeft, y, geometry.width() - valueLeft - 4, 16});
        // A screen reader names the value by its caption, never by the group.
        caption->setBuddy(values[row]);
    }
    return group;
}

} // namespace

TAutocomposizione::TAutocomposizione(AppContext& app, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), app(app),
      preview(previewWidth, previewHeight) {
    setObjectName("TAutocomposizione");
    setWindowTitle(tr("Automposizione puzzle"));
    setModal(true);
    setFixedSize(clientSize);
    // The control pointers have no value before this call; the event filter below dereferences
    // Pixel and must come after it.
    buildControls();
    prepareSelectionKeys();
    Pixel->installEventFilter(this); // a typed size counts on Return and on leaving
    installHelpContext(this, wizardHelpContext, *app.help);
}

// Nothing is freed by hand: the Qt parents own the controls, and the bitmaps are plain members.
TAutocomposizione::~TAutocomposizione() = default;

void TAutocomposizione::buildControls() {
    placedLabel(this, "Label1", tr("Anteprima immagine"), {8, 6, 182, 16});
    // The picture lies on the background of a view.
    Panel1 = imagePanel(this, "Panel1", {8, 22}, {previewWidth, previewHeight}, QPalette::Base);
    AnteprimaI = new BitmapImage(Panel1, "AnteprimaI", false);
    AnteprimaI->setGeometry(1, 1, previewWidth, previewHeight);
    // The control is handed the address of the member bitmap, so later drawing goes straight into
    // preview and needs only an update() of AnteprimaI, as clearPreview does.
    AnteprimaI->setBitmap(&preview);
    // Qt reports moves with no button held only when tracking is on; AnteprimaIMouseMove needs it
    // to hear of a hovering mouse.
    AnteprimaI->setMouseTracking(true);
    AnteprimaI->installEventFilter(this);

    placedLabel(this, "Label2", tr("Anteprima singolo pezzo"), {198, 6, 160, 16});
    // The sample piece is a picture of its own: its mask, black on white.
    Panel2 = imagePanel(this, "Panel2", {198, 22}, {samplePreviewSize, samplePreviewSize},
                        QPalette::Window);
    // Changing the panel's own palette keeps the ground white whatever colour the desktop theme
    // gives to windows.
    QPalette white = Panel2->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel2->setPalette(white);
    AnteprimaP = new BitmapImage(Panel2, "AnteprimaP", true);
    AnteprimaP->setGeometry(1, 1, samplePreviewSize, samplePreviewSize);
    AnteprimaP->setBitmap(&samplePiece);

    QLabel* fileCaption = placedLabel(this, "Label3", tr("File selezionato"), {8, 146, 200, 16});
    File = new QLineEdit(this);
    File->setObjectName("File");
    File->setReadOnly(true);
    File->setGeometry(8, 162, 306, 22);
    fileCaption->setBuddy(File); // a screen reader names the field by it

    // infoGroup fills this array in row order, so the names passed to it and the three assignments
    // after it must keep the same order.
    QLabel* imageValues[3];
    infoGroup(this, "GroupBox1",
              QT_TRANSLATE_NOOP("tasselio::TAutocomposizione", "Informazioni immagine"),
              {8, 192, 206, 86},
              {QT_TRANSLATE_NOOP("tasselio::TAutocomposizione", "Larghezza:"),
               QT_TRANSLATE_NOOP("tasselio::TAutocomposizione", "Altezza:"),
               QT_TRANSLATE_NOOP("tasselio::TAutocomposizione", "Colori:")},
              {"Larghezza", "Altezza", "Colori"}, imageValues);
    Larghezza = imageValues[0];
    Altezza = imageValues[1];
    Colori = imageValues[2];
    QLabel* puzzleValues[3];
    infoGroup(this, "GroupBox2",
              QT_TRANSLATE_NOOP("tasselio::TAutocomposizione", "Informazioni puzzle"),
              {220, 192, 204, 86},
              {QT_TRANSLATE_NOOP("tasselio::TAutocomposizione", "Numero di pezzi:"),
               QT_TRANSLATE_NOOP("tasselio::TAutocomposizione", "Largezza:"),
               QT_TRANSLATE_NOOP("tasselio::TAutocomposizione", "Altezza:")},
              {"totale", "Nxpezzi", "Nypezzi"}, puzzleValues);
    totale = puzzleValues[0];
    Nxpezzi = puzzleValues[1];
    Nypezzi = puzzleValues[2];

    QLabel* sizeCaption =
        placedLabel(this, "Label4", tr("Dimensioni singolo pezzo"), {8, 286, 200, 16});
    // The text is only a placeholder: FormActivate replaces it with the model's piece size. The
    // arrows step from the text shown, so their own start value of 60 matters only while the text
    // is not a number.
    Pixel = new QLineEdit("60", this);
    Pixel->setObjectName("Pixel");
    Pixel->setGeometry(8, 302, 40, 22);
    // The size stays locked, here and on the arrows, until ApriClick has loaded a picture.
    Pixel->setEnabled(false);
    sizeCaption->setBuddy(Pixel);
    // UpDown puts its own event filter on Pixel. The dialog installs its filter later, and Qt asks
    // the latest one first, so pixelEvent sees each key before the arrows do and a key it takes
    // never reaches them.
    UpDown3 = new UpDown(this, "UpDown3", Pixel, minPieceSize, maxPieceSize, 4, 60);
    UpDown3->setGeometry(48, 302, 16, 22);
    UpDown3->setEnabled(false);
    connect(UpDown3, &UpDown::clicked, this, &TAutocomposizione::UpDown3Click);
    placedLabel(this, "Label5", tr("pixels"), {70, 305, 60, 16});

    Apri = placedButton(this, "Apri", tr("Apri immagine"), {324, 22, 100, 26});
    Ok = placedButton(this, "Ok", tr("Ok"), {324, 58, 100, 26});
    Annulla = placedButton(this, "Annulla", tr("Annulla"), {324, 94, 100, 26});
    connect(Apri, &QPushButton::clicked, this, &TAutocomposizione::ApriClick);
    connect(Ok, &QPushButton::clicked, this, &TAutocomposizione::OkClick);
    connect(Annulla, &QPushButton::clicked, this, &TAutocomposizione::AnnullaClick);
}

PuzzleModel& TAutocomposizione::model() const {
    return *app.model;
}

void TAutocomposizione::message(WizardMessage which, const QString& detail) {
    // The enumerator is the index, so a new WizardMessage needs its row at the same place in
    // messageDesign.
    const MessageDesign& design = messageDesign[int(which)];
    QString text = tr(design.text);
    if (!detail.isEmpty()) text += QChar('\n') + detail;
    app.dialogs->message("Tasselio", text, design.icon, MessageButtons::Ok);
}

// The wizard appears once per run; the dialogs it opens hand the activation
// back to it without starting it over.
void TAutocomposizione::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events also come when a window is restored; without this flag FormActivate would then
    // wipe the loaded preview and its texts.
    if (activated_) return;
    activated_ = true;
    centreByFrame(this, workAreaOf(this));
    FormActivate();
}

void TAutocomposizione::FormActivate() {
    setCursor(Qt::ArrowCursor);
    AnteprimaI->setCursor(Qt::ArrowCursor);
    clearPreview();
    for (QLabel* text : {Larghezza, Altezza, Colori, totale})
        text->clear();
    File->clear();
    Nxpezzi->setText(piecesText(0));
    Nypezzi->setText(piecesText(0));
    // Shows the size kept in the model, so a size chosen earlier is offered again.
    Pixel->setText(QString::number(model().pieceSize));
    drawSamplePiece();
}

bool TAutocomposizione::eventFilter(QObject* watched, QEvent* event) {
    // An event that pixelEvent does not take goes on to the base class and then to the edit
    // itself.
    if (watched == Pixel && pixelEvent(event)) return true;
    if (watched == AnteprimaI) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (AnteprimaIKeyDown(key->key(), key->modifiers())) return true;
            break;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut: showPreviewFocus(event->type() == QEvent::FocusIn); break;
        case QEvent::MouseButtonPress:
        // Qt delivers the second press of a quick pair as a double click instead of a press;
        // without this case that press would not reach AnteprimaIMouseDown.
        case QEvent::MouseButtonDblClick: {
            // The position is relative to AnteprimaI, so the handlers receive preview pixels, not
            // picture pixels.
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            AnteprimaIMouseDown(at.x(), at.y());
            break;
        }
        case QEvent::MouseMove: {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            AnteprimaIMouseMove(at.x(), at.y());
            break;
        }
        case QEvent::MouseButtonRelease: {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            AnteprimaIMouseUp(at.x(), at.y());
            break;
        }
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Only a loaded picture that holds at least 2 x 2 and at most 5000 pieces
// becomes a puzzle; without a picture the wizard just closes.
void TAutocomposizione::OkClick() {
    PuzzleModel& m = model();
    if (m.pictureLoaded) {
        // ApriClick made this check too, but the counts can have changed since with the piece size
        // or the selection.
        if (m.nx < 2 || m.ny < 2) {
            message(WizardMessage::tooFewPieces);
            return;
        }
        // The limit itself is allowed: 100 x 50 = 5000 passes, 101 x 50 = 5050 is refused. The
        // dialog stays open with its picture intact.
        if (std::int32_t(m.nx) * m.ny > maxPuzzlePieces) {
            message(WizardMessage::tooManyPieces);
            return;
        }
        // The cut covers whole pieces only: a selection 602 picture pixels wide with pieces of 60
        // gives nx = 10 and a width of 600.
        m.selectionWidth = m.pieceSize * m.nx;
        m.selectionHeight = m.pieceSize * m.ny;
        // Hands the full-size picture over, so this must follow every refusal; sourcePicture is
        // not to be used afterwards.
        m.cutPuzzlePicture(std::move(sourcePicture));
    }
    // Reached without a picture too, so an accepted dialog does not by itself mean that a puzzle
    // picture was cut.
    accept();
}

void TAutocomposizione::AnnullaClick() {
    // Goes through the override below, so the button clears the model just as the other ways of
    // cancelling do.
    reject();
}

void TAutocomposizione::reject() {
    // The model is cleared before the base class ends the dialog, so whoever waits for the result
    // finds no picture. The counts and the piece size are left as they are.
    model().pictureLoaded = 0;
    model().picturePath.clear();
    QDialog::reject();
}

} // namespace tasselio
