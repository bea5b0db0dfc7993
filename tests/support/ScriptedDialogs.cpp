// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The scripted dialogs of the tests: checks each prompt against the queue.
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace tasselio {
namespace {

// Answers dialogs from a first-in, first-out queue instead of showing them. The expect methods
// append entries and return the object, so calls can be chained. Each dialog method passes its
// kind and a description to take(), which hands over the front entry or reports a test failure;
// the method then compares the details and returns the scripted answer. Without a matching entry
// it falls back to a cautious answer or an empty one, so the code under test keeps running.
// Entries left at the end are reported by verifyDone().
const char* kindName(int kind) {
    // Indexed by the value of Kind, so the order here must follow that enum.
    constexpr const char* names[] = {"message",       "open file dialog", "save file dialog",
                                     "colour dialog", "printer set-up",   "print dialog"};
    return names[kind];
}

std::string quoted(const QString& s) {
    return '"' + s.toStdString() + '"';
}

std::string describe(const FileDialogRequest& r) {
    return "title " + quoted(r.title) + ", filter " + quoted(r.filter) + ", suffix " +
           quoted(r.defaultSuffix) + ", file " + quoted(r.fileName) + ", folder " +
           quoted(r.directory) + ", mustExist " + (r.mustExist ? "true" : "false");
}

bool sameRequest(const FileDialogRequest& a, const FileDialogRequest& b) {
    return a.title == b.title && a.filter == b.filter && a.defaultSuffix == b.defaultSuffix &&
           a.fileName == b.fileName && a.directory == b.directory && a.mustExist == b.mustExist;
}

// What an unexpected box answers: the most cautious choice it offers.
Answer cautiousAnswer(MessageButtons buttons) {
    // Cancel is preferred to No where both are offered; a box with only Ok leaves no choice.
    switch (buttons) {
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel: return Answer::Cancel;
    case MessageButtons::YesNo: return Answer::No;
    case MessageButtons::Ok: break;
    }
    return Answer::Ok;
}

} // namespace

const char* toString(MessageIcon icon) {
    // Indexed by the enumerator's value, like the two tables below, so a change to the enum's
    // order must be repeated here.
    constexpr const char* names[] = {"None", "Information", "Warning", "Stop", "Question"};
    return names[int(icon)];
}
const char* toString(MessageButtons buttons) {
    constexpr const char* names[] = {"Ok", "OkCancel", "YesNo", "YesNoCancel"};
    return names[int(buttons)];
}
const char* toString(Answer answer) {
    constexpr const char* names[] = {"Ok", "Cancel", "Yes", "No"};
    return names[int(answer)];
}

ScriptedDialogs::~ScriptedDialogs() {
    // A test that never calls verifyDone() still fails on unused expectations. After an earlier
    // call the queue is empty, so nothing is reported twice.
    verifyDone();
}

ScriptedDialogs::Expectation ScriptedDialogs::expectation(Kind kind) {
    // The other fields keep their defaults, and each expect method fills in just those its kind
    // uses.
    Expectation e;
    e.kind = kind;
    return e;
}

ScriptedDialogs& ScriptedDialogs::expectMessage(const QString& caption, const QString& text,
                                                MessageIcon icon, MessageButtons buttons,
                                                Answer answer) {
    Expectation e = expectation(Kind::Message);
    e.caption = caption;
    e.text = text;
    e.icon = icon;
    e.buttons = buttons;
    e.answer = answer;
    expected_.push_back(std::move(e));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectOpenFile(std::optional<QString> answer,
                                                 std::optional<FileDialogRequest> request) {
    Expectation e = expectation(Kind::OpenFile);
    // An empty answer is returned as it is, the same result an unexpected dialog gives.
    e.path = std::move(answer);
    e.request = std::move(request);
    expected_.push_back(std::move(e));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectSaveFile(std::optional<QString> answer,
                                                 std::optional<FileDialogRequest> request) {
    Expectation e = expectation(Kind::SaveFile);
    e.path = std::move(answer);
    e.request = std::move(request);
    expected_.push_back(std::move(e));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectColour(std::optional<Colour> answer,
                                               std::optional<Colour> initial) {
    Expectation e = expectation(Kind::Colour);
    e.colour = answer;
    e.initial = initial;
    expected_.push_back(std::move(e));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectPrinterSetup() {
    expected_.push_back(expectation(Kind::PrinterSetup));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectPrint(bool confirmed) {
    Expectation e = expectation(Kind::Print);
    e.confirmed = confirmed;
    expected_.push_back(std::move(e));
    return *this;
}

void ScriptedDialogs::verifyDone() {
    for (const Expectation& e : expected_) {
        std::string what = kindName(int(e.kind));
        // Only messages carry text that tells them apart here; other kinds are reported by name
        // alone.
        if (e.kind == Kind::Message)
            what += std::string(" ") + quoted(e.caption) + ": " + quoted(e.text);
        ADD_FAILURE() << "Expected " << what << " was never shown";
    }
    expected_.clear();
}

std::optional<ScriptedDialogs::Expectation> ScriptedDialogs::take(Kind kind,
                                                                  const QString& prompt) {
    // Only the front entry is looked at, so prompts must come in the order they were queued. With
    // a colour dialog queued before a message, a message prompt fails and the colour dialog stays
    // at the front for the next prompt.
    if (expected_.empty() || expected_.front().kind != kind) {
        ADD_FAILURE() << "Unexpected " << kindName(int(kind)) << " " << prompt.toStdString()
                      << (expected_.empty() ? std::string(" (nothing expected)")
                                            : std::string(" (expected a ") +
                                                  kindName(int(expected_.front().kind)) + ")");
        return std::nullopt;
    }
    Expectation e = std::move(expected_.front());
    expected_.pop_front();
    return e;
}

Answer ScriptedDialogs::message(const QString& caption, const QString& text, MessageIcon icon,
                                MessageButtons buttons) {
    const auto e =
        take(Kind::Message, QString::fromStdString(quoted(caption) + ": " + quoted(text)));
    if (!e) return cautiousAnswer(buttons);
    // The entry has already left the queue, so a wrong caption or text fails the test but still
    // returns the scripted answer, and later prompts stay in step.
    EXPECT_EQ(caption.toStdString(), e->caption.toStdString()) << "message caption";
    EXPECT_EQ(text.toStdString(), e->text.toStdString()) << "message text";
    // Comparing names rather than enum values makes a failure print words such as "Warning".
    EXPECT_STREQ(toString(icon), toString(e->icon)) << "icon of " << quoted(text);
    EXPECT_STREQ(toString(buttons), toString(e->buttons)) << "buttons of " << quoted(text);
    return e->answer;
}

std::optional<QString> ScriptedDialogs::fileDialog(Kind kind, const FileDialogRequest& request) {
    // Stored before the queue is checked, so lastFileRequest() also shows a request nobody
    // expected.
    lastFileRequest_ = request;
    const auto e = take(kind, QString::fromStdString(describe(request)));
    if (!e) return std::nullopt;
    // Without an expected request any request passes, and only the kind of dialog is checked.
    if (e->request && !sameRequest(request, *e->request))
        ADD_FAILURE() << kindName(int(kind)) << " shown with " << describe(request)
                      << "\n  expected " << describe(*e->request);
    return e->path;
}

std::optional<QString> ScriptedDialogs::openFile(const FileDialogRequest& request) {
    return fileDialog(Kind::OpenFile, request);
}

std::optional<QString> ScriptedDialogs::saveFile(const FileDialogRequest& request) {
    return fileDialog(Kind::SaveFile, request);
}

std::optional<Colour> ScriptedDialogs::chooseColour(Colour initial) {
    lastInitialColour_ = initial;
    // Six hexadecimal digits padded with zeros: 255 reads 0x0000ff.
    const auto e = take(Kind::Colour, QString("starting on 0x%1").arg(initial, 6, 16, QChar('0')));
    if (!e) return std::nullopt;
    if (e->initial) {
        EXPECT_EQ(initial, *e->initial) << "initial colour of the colour dialog";
    }
    return e->colour;
}

void ScriptedDialogs::printerSetup() {
    // There is no answer to return; taking the entry is the whole check.
    take(Kind::PrinterSetup, {});
}

bool ScriptedDialogs::confirmPrint() {
    const auto e = take(Kind::Print, {});
    // An unexpected print dialog counts as not confirmed.
    return e && e->confirmed;
}

} // namespace tasselio
