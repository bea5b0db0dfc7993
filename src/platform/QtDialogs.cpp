// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Qt message boxes, file, colour and print dialogs behind the Dialogs interface.
#include "QtDialogs.h"

#include "platform/FramePlacement.h"

#include <QApplication>

#include <QCloseEvent>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

#include <memory>
#include <utility>
#include <vector>

namespace tasselio {
namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

struct MessageButton {
    Answer answer;
    const char* text;
    QMessageBox::ButtonRole role;
};

constexpr MessageButton okButton{Answer::Ok, QT_TRANSLATE_NOOP("tasselio::QtDialogs", "OK"),
                                 QMessageBox::AcceptRole};
constexpr MessageButton cancelButton{
    Answer::Cancel, QT_TRANSLATE_NOOP("tasselio::QtDialogs", "Annulla"), QMessageBox::RejectRole};
constexpr MessageButton yesButton{Answer::Yes, QT_TRANSLATE_NOOP("tasselio::QtDialogs", "Sì"),
                                  QMessageBox::YesRole};
constexpr MessageButton noButton{Answer::No, QT_TRANSLATE_NOOP("tasselio::QtDialogs", "No"),
                                 QMessageBox::NoRole};

std::vector<MessageButton> buttonsOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel: return {okButton, cancelButton};
    case MessageButtons::YesNo: return {yesButton, noButton};
    case MessageButtons::YesNoCancel: return {yesButton, noButton, cancelButton};
    case MessageButtons::Ok: break;
    }
    return {okButton};
}

// What closing the box without a button means: the last choice of each set.
// The user cannot close a Yes/No question that way (below).
Answer escapeAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel: return Answer::Cancel;
    case MessageButtons::YesNo: return Answer::No;
    case MessageButtons::Ok: break;
    }
    return Answer::Ok;
}

// Centred on the window that asked, by the dialog's frame. Where that would
// reach beyond the work area (a file dialog asked for by the container
// manager in a corner) the dialog would be pushed into the corner, over the
// menus, so it opens in the middle of the work area instead, as it does when
// the main strip, too thin to centre on, or nothing asks.
void centreOn(QWidget* dialog, const QWidget* asker, const QWidget* mainStrip) {
    const QRect workArea = workAreaOf(dialog);
    if (asker && asker != mainStrip) {
        const QMargins frame = knownFrameMargins(asker);
        const QRect target = knownFrameGeometry(asker);
        const QSize size = dialog->size().grownBy(knownFrameMargins(dialog, frame));
        const QPoint corner(target.left() + (target.width() - size.width()) / 2,
                            target.top() + (target.height() - size.height()) / 2);
        if (workArea.contains(QRect(corner, size))) return centreByFrame(dialog, target, frame);
    }
    centreByFrame(dialog, workArea);
}

// Centres a dialog when it shows, its size being known by then.
class CentreWhenShown : public QObject {
  public:
    CentreWhenShown(QWidget* dialog, const QWidget* asker, const QWidget* mainStrip)
        : QObject(dialog), asker_(asker), mainStrip_(mainStrip) {
        dialog->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            centreOn(static_cast<QWidget*>(watched), asker_, mainStrip_);
        return QObject::eventFilter(watched, event);
    }

  private:
    const QWidget* asker_;
    const QWidget* mainStrip_;
};

// A question of Yes and No must be answered: neither Escape nor the close
// box may answer No for the user ("save before closing?" would lose the puzzle).
class MessageBox : public QMessageBox {
  public:
    MessageBox(Icon icon, const QString& caption, const QString& text, QWidget* asker,
               const QWidget* mainStrip, bool answerRequired)
        : QMessageBox(icon, caption, text, NoButton, asker), mainStrip_(mainStrip),
          answerRequired_(answerRequired) {}

  protected:
    // The box takes its final size as it shows.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        centreOn(this, parentWidget(), mainStrip_);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (answerRequired_ && event->matches(QKeySequence::Cancel)) return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (answerRequired_) return event->ignore();
        QMessageBox::closeEvent(event);
    }

  private:
    const QWidget* mainStrip_;
    bool answerRequired_;
};

std::unique_ptr<QFileDialog> makeFileDialog(QWidget* asker, QWidget* mainStrip,
                                            const FileDialogRequest& request) {
    auto dialog =
        std::make_unique<QFileDialog>(asker, request.title, request.directory, request.filter);
    new CentreWhenShown(dialog.get(), asker, mainStrip);
    dialog->setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty()) dialog->selectFile(request.fileName);
    return dialog;
}

std::optional<QString> runFileDialog(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

QWidget* QtDialogs::askingWindow() {
    QWidget* asker = QApplication::activeModalWidget();
    if (!asker) asker = QApplication::activeWindow();
    if (!asker && lastAsker_ && lastAsker_->isVisible()) asker = lastAsker_;
    if (!asker) asker = parent_;
    lastAsker_ = asker;
    return asker;
}

Answer QtDialogs::message(const QString& caption, const QString& text, MessageIcon icon,
                          MessageButtons buttons) {
    MessageBox box(qtIcon(icon), caption, text, askingWindow(), parent_,
                   buttons == MessageButtons::YesNo);
    std::vector<std::pair<QAbstractButton*, Answer>> pressed;
    for (const MessageButton& button : buttonsOf(buttons))
        pressed.emplace_back(
            box.addButton(QCoreApplication::translate("tasselio::QtDialogs", button.text),
                          button.role),
            button.answer);
    box.setDefaultButton(static_cast<QPushButton*>(pressed.front().first));
    box.exec();
    for (const auto& [button, answer] : pressed)
        if (box.clickedButton() == button) return answer;
    return escapeAnswer(buttons);
}

std::optional<QString> QtDialogs::openFile(const FileDialogRequest& request) {
    auto dialog = makeFileDialog(askingWindow(), parent_, request);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    return runFileDialog(*dialog);
}

std::optional<QString> QtDialogs::saveFile(const FileDialogRequest& request) {
    auto dialog = makeFileDialog(askingWindow(), parent_, request);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    return runFileDialog(*dialog);
}

std::optional<Colour> QtDialogs::chooseColour(Colour initial) {
    const QColor start(redOf(initial), greenOf(initial), blueOf(initial));
    QWidget* asker = askingWindow();
    QColorDialog dialog(start, asker);
    new CentreWhenShown(&dialog, asker, parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    return rgb(std::uint8_t(chosen.red()), std::uint8_t(chosen.green()),
               std::uint8_t(chosen.blue()));
}

// The set-up chooses the printer and its page: the print dialog without
// the choice of pages, confirmed with "OK" since nothing is printed yet.
void QtDialogs::printerSetup() {
    QWidget* asker = askingWindow();
    QPrintDialog dialog(&printer_, asker);
    new CentreWhenShown(&dialog, asker, parent_);
    dialog.setWindowTitle(QCoreApplication::translate("tasselio::QtDialogs", "Imposta stampante"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QCoreApplication::translate("tasselio::QtDialogs", "OK"));
    dialog.exec();
}

bool QtDialogs::confirmPrint() {
    QWidget* asker = askingWindow();
    QPrintDialog dialog(&printer_, asker);
    new CentreWhenShown(&dialog, asker, parent_);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tasselio
