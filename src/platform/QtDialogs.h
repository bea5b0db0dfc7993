// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The program's dialogs: Qt message boxes with Italian buttons, file and
// colour dialogs, and the print dialogs over the one printer the program uses.
#pragma once

#include "Dialogs.h"

#include <QPointer>
#include <QPrinter>
#include <QWidget>

namespace tasselio {

class QtDialogs : public Dialogs {
  public:
    // The dialogs belong to the window that asks for them and are centred
    // on it; asked for by parent, the main strip, they are centred on the
    // screen.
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
    // The modal window in front, else the active one. Just after a dialog
    // closes no window is active yet: a dialog that follows at once (the
    // failed save after the save dialog) belongs to the window that asked
    // the one before, while it is shown; else to parent.
    QWidget* askingWindow();

    QWidget* parent_;
    QPointer<QWidget> lastAsker_;
    QPrinter printer_;
};

} // namespace tasselio
