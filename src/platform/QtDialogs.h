// The program's dialogs: Qt message boxes with Italian buttons, file and
// colour dialogs, and the print dialogs over the one printer the program uses.
#pragma once

#include "Dialogs.h"

#include <QPrinter>

class QWidget;

namespace tasselio {

class QtDialogs : public Dialogs {
  public:
    // The dialogs belong to the window that asks for them (the modal window
    // in front, else the active one, else parent) and are centred on it;
    // asked for by parent, the main strip, they are centred on the screen.
    explicit QtDialogs(QWidget* parent = nullptr);

    void setParent(QWidget* parent) { parent_ = parent; }

    Answer message(const QString& caption, const QString& text, MessageIcon icon,
                   MessageButtons buttons) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<Colour> chooseColour(Colour initial) override;
    void printerSetup() override;
    bool confirmPrint() override;

    // The printer chosen in the set-up and print dialogs, for the overview's printing.
    QPrinter& printer() { return printer_; }

  private:
    QWidget* parent_;
    QPrinter printer_;
};

} // namespace tasselio
