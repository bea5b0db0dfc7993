// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The scripted dialogs every window test relies on: the answers come out in
// order, and each wrong, unexpected or missing prompt fails the test.
#include "support/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace tasselio {
namespace {

// Sets the title alone and leaves the other fields at their defaults, so two requests built here
// can differ in nothing but the title.
FileDialogRequest titled(const char* title) {
    FileDialogRequest request;
    request.title = title;
    return request;
}

TEST(ScriptedDialogs, HandsOutTheAnswersInOrder) {
    ScriptedDialogs dialogs;
    const FileDialogRequest request{"Apri puzzle", "Tasselio (*.pzl)", "pzl", "*.pzl", {}, true};
    // One queue holds prompts of every kind, so the calls below must follow this order exactly. In
    // expectColour the first value is the answer and the second the colour the dialog must be
    // opened with.
    dialogs
        .expectMessage("Tasselio", "Salvare?", MessageIcon::Question, MessageButtons::YesNoCancel,
                       Answer::No)
        .expectOpenFile("/tmp/a.pzl", request)
        .expectSaveFile(std::nullopt)
        .expectColour(0x123456, 0xFFFFFF)
        .expectPrinterSetup()
        .expectPrint(true);
    EXPECT_EQ(
        dialogs.message("Tasselio", "Salvare?", MessageIcon::Question, MessageButtons::YesNoCancel),
        Answer::No);
    EXPECT_EQ(dialogs.openFile(request), "/tmp/a.pzl");
    EXPECT_EQ(dialogs.saveFile({}), std::nullopt);
    EXPECT_EQ(dialogs.chooseColour(0xFFFFFF), Colour(0x123456));
    dialogs.printerSetup();
    EXPECT_TRUE(dialogs.confirmPrint());
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(dialogs.lastInitialColour(), Colour(0xFFFFFF));
    // The later request replaces the earlier one: this is the empty request given to saveFile, not
    // "Apri puzzle" from openFile.
    EXPECT_EQ(dialogs.lastFileRequest()->title, "");
}

TEST(ScriptedDialogs, EachDifferenceInAMessageFails) {
    struct Case {
        const char *caption, *text;
        MessageIcon icon;
        MessageButtons buttons;
    };
    // Each row departs from the expected message in one property only: caption, text, icon, then
    // buttons. A comparison left out of the double would thus show up in its own row.
    const Case shown[] = {
        {"Velaro", "Testo", MessageIcon::None, MessageButtons::Ok},
        {"Tasselio", "Testo!", MessageIcon::None, MessageButtons::Ok},
        {"Tasselio", "Testo", MessageIcon::Stop, MessageButtons::Ok},
        {"Tasselio", "Testo", MessageIcon::None, MessageButtons::OkCancel},
    };
    for (const Case& c : shown) {
        // The macro wants exactly one failure, and the empty substring accepts whatever its
        // wording is. The dialogs live inside the statement so that a failure raised by their
        // destructor is counted too.
        EXPECT_NONFATAL_FAILURE(
            {
                ScriptedDialogs dialogs;
                dialogs.expectMessage("Tasselio", "Testo", MessageIcon::None, MessageButtons::Ok);
                dialogs.message(c.caption, c.text, c.icon, c.buttons);
            },
            "");
    }
}

TEST(ScriptedDialogs, UnexpectedPromptFailsAndAnswersCautiously) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(dialogs.message("Tasselio", "Salvare?", MessageIcon::Question,
                                      MessageButtons::YesNoCancel),
                      Answer::Cancel);
        },
        "Unexpected message");
    // A prompt of the wrong kind leaves the queued one in place, hence pending() is still 1. The
    // closing confirmPrint() uses it up; left over, it would add a second failure and break the
    // macro's count of one.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectPrint(true);
            EXPECT_EQ(dialogs.openFile({}), std::nullopt);
            EXPECT_EQ(dialogs.pending(), 1u);
            dialogs.confirmPrint();
        },
        "expected a print dialog");
}

TEST(ScriptedDialogs, UnusedExpectationFails) {
    // Nothing is ever asked here, so the failure comes when dialogs is destroyed at the end of the
    // inner block.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectMessage("Tasselio", "Mai mostrato", MessageIcon::None,
                                  MessageButtons::Ok);
        },
        "\"Mai mostrato\" was never shown");
}

TEST(ScriptedDialogs, WrongFileRequestOrStartColourFails) {
    // A wrong title is reported, yet the scripted path is still returned and the expectation
    // counts as used.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectSaveFile("/tmp/b.pzl", titled("Salva puzzle"));
            EXPECT_EQ(dialogs.saveFile(titled("Apri puzzle")), "/tmp/b.pzl");
        },
        "title \"Apri puzzle\"");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectColour(std::nullopt, clWhite);
            dialogs.chooseColour(clBlack);
        },
        "initial colour");
}

} // namespace
} // namespace tasselio
