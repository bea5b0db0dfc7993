// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The tests' Dialogs: a queue of expected prompts with their answers. Each
// prompt must match the next expectation exactly (caption, text, icon,
// buttons); a mismatch or an unexpected prompt fails the running test.
// Nothing ever blocks.
#pragma once

#include "platform/Dialogs.h"

#include <QString>

#include <deque>
#include <optional>
#include <vector>

namespace tasselio {

class ScriptedDialogs : public Dialogs {
  public:
    ScriptedDialogs() = default;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;
    // Fails the test when expectations are left over.
    ~ScriptedDialogs() override;

    ScriptedDialogs& expectMessage(const QString& caption, const QString& text, MessageIcon icon,
                                   MessageButtons buttons, Answer answer = Answer::Ok);
    // When request is given, the dialog's title, filter, default suffix, file
    // name, folder and mustExist must equal it.
    ScriptedDialogs& expectOpenFile(std::optional<QString> answer,
                                    std::optional<FileDialogRequest> request = std::nullopt);
    ScriptedDialogs& expectSaveFile(std::optional<QString> answer,
                                    std::optional<FileDialogRequest> request = std::nullopt);
    // When initial is given, the dialog must start on that colour.
    ScriptedDialogs& expectColour(std::optional<Colour> answer,
                                  std::optional<Colour> initial = std::nullopt);
    ScriptedDialogs& expectPrinterSetup();
    ScriptedDialogs& expectPrint(bool confirmed);

    // Fails the test for every expectation not used yet, then forgets them.
    void verifyDone();
    std::size_t pending() const { return expected_.size(); }

    // The last file dialog request and colour dialog start seen.
    const std::optional<FileDialogRequest>& lastFileRequest() const { return lastFileRequest_; }
    const std::optional<Colour>& lastInitialColour() const { return lastInitialColour_; }

    Answer message(const QString& caption, const QString& text, MessageIcon icon,
                   MessageButtons buttons) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<Colour> chooseColour(Colour initial) override;
    void printerSetup() override;
    bool confirmPrint() override;

  private:
    enum class Kind { Message, OpenFile, SaveFile, Colour, PrinterSetup, Print };
    struct Expectation {
        Kind kind = Kind::Message;
        QString caption, text;
        MessageIcon icon = MessageIcon::None;
        MessageButtons buttons = MessageButtons::Ok;
        Answer answer = Answer::Ok;
        std::optional<FileDialogRequest> request;
        std::optional<QString> path;
        std::optional<Colour> initial, colour;
        bool confirmed = false;
    };

    static Expectation expectation(Kind kind);
    // The next expectation when it is of kind; otherwise fails the test
    // (describing the prompt) and leaves the queue as it is.
    std::optional<Expectation> take(Kind kind, const QString& prompt);
    std::optional<QString> fileDialog(Kind kind, const FileDialogRequest& request);

    std::deque<Expectation> expected_;
    std::optional<FileDialogRequest> lastFileRequest_;
    std::optional<Colour> lastInitialColour_;
};

const char* toString(MessageIcon icon);
const char* toString(MessageButtons buttons);
const char* toString(Answer answer);

} // namespace tasselio
