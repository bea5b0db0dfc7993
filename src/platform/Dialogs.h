// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Every message box, question and file, colour and print dialog of the
// program goes through this interface: QtDialogs shows real ones, the tests
// hand out scripted answers and check each prompt.
#pragma once

#include "platform/raster/Colour.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace tasselio {

enum class MessageIcon { None, Information, Warning, Stop, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    QString title;
    QString filter; // Qt form, e.g. "Tasselio (*.pzl)"
    QString defaultSuffix;
    QString fileName;  // initial name or pattern
    QString directory; // initial folder; empty for the current one
    bool mustExist = false;
};

// The open-picture dialog: every kind of picture the program reads.
inline FileDialogRequest pictureFileRequest() {
    FileDialogRequest request;
    request.title = QCoreApplication::translate("tasselio::Dialogs", "Apri immagine");
    request.filter = QCoreApplication::translate(
        "tasselio::Dialogs",
        "Immagini (*.bmp *.png *.jpg *.jpeg *.gif *.webp *.tif *.tiff);;Bitmap (*.bmp)");
    request.defaultSuffix = "bmp";
    request.mustExist = true;
    return request;
}

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A modal message with the given caption, icon and buttons; the button pressed.
    virtual Answer message(const QString& caption, const QString& text, MessageIcon icon,
                           MessageButtons buttons) = 0;
    // The chosen path, or nullopt when cancelled.
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    // The chosen colour (0x00BBGGRR), or nullopt when cancelled.
    virtual std::optional<Colour> chooseColour(Colour initial) = 0;
    // The printer set-up dialog; the choice is kept for the next print.
    virtual void printerSetup() = 0;
    // The print dialog before printing; false when cancelled.
    virtual bool confirmPrint() = 0;
};

} // namespace tasselio
