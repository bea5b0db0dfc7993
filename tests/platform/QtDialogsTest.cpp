// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The real message box: caption, text, icon and the Italian buttons, and
// the answer each button (or Escape) gives. The box is answered by a timer
// from inside its own event loop.
#include "platform/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace tasselio {
namespace {

// A modal dialog blocks its caller, so each test first starts a polling timer and then makes the
// call that opens the dialog. The timer fires inside the dialog's own event loop, finds the
// visible dialog among the top-level widgets and hands it to a callback that answers it. For
// message boxes, what was on show is copied into a ShownBox beforehand, because the box can no
// longer be inspected once the call returns. The order matters: a timer started after the call
// would never get to answer it.
struct ShownBox {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Waits for the modal box inside its event loop, notes in shown what it
// shows and lets act answer it.
void answerNextBox(ShownBox& shown, const std::function<void(QMessageBox&)>& act) {
    // The timer outlives this function and has no parent, so it deletes itself once it has found a
    // box.
    auto* poll = new QTimer;
    // act is copied, but shown is captured by reference and must live until the box has been
    // answered.
    QObject::connect(poll, &QTimer::timeout, [poll, &shown, act] {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
        // The box may not be visible yet at this tick; the timer keeps running and looks again.
        if (!box) return;
        // Stopped before act runs, so that events handled during the answer cannot start a second
        // one. deleteLater is needed because the timer is still emitting the signal that runs this
        // lambda.
        poll->stop();
        poll->deleteLater();
        shown.caption = box->windowTitle();
        shown.text = box->text();
        shown.icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            shown.buttons << b->text();
        act(*box);
    });
    poll->start(1);
}

// The text is captured by value, so the returned function stays usable after the argument is gone.
std::function<void(QMessageBox&)> press(const QString& text) {
    return [text](QMessageBox& box) {
        for (QAbstractButton* b : box.buttons())
            if (b->text() == text) return b->click();
        // With no such button the box is rejected, so that a wrong label does not simply leave it
        // waiting; the caller's comparisons then report the difference.
        box.reject();
    };
}

TEST(QtDialogs, MessageBoxesCarryItalianButtonsAndGiveTheirAnswer) {
    struct Case {
        MessageButtons buttons;
        QStringList texts;
        const char* pressed;
        Answer answer;
    };
    const Case cases[] = {
        {MessageButtons::Ok, {"OK"}, "OK", Answer::Ok},
        {MessageButtons::OkCancel, {"OK", "Annulla"}, "Annulla", Answer::Cancel},
        {MessageButtons::OkCancel, {"OK", "Annulla"}, "OK", Answer::Ok},
        {MessageButtons::YesNo, {"Sì", "No"}, "Sì", Answer::Yes},
        {MessageButtons::YesNo, {"Sì", "No"}, "No", Answer::No},
        {MessageButtons::YesNoCancel, {"Sì", "No", "Annulla"}, "No", Answer::No},
        {MessageButtons::YesNoCancel, {"Sì", "No", "Annulla"}, "Annulla", Answer::Cancel},
    };
    QtDialogs dialogs;
    for (const Case& c : cases) {
        ShownBox shown;
        answerNextBox(shown, press(c.pressed));
        // This returns only after the timer has pressed the button, so shown is filled in from
        // here on.
        const Answer answer =
            dialogs.message("Tasselio", "Salvare il puzzle?", MessageIcon::Question, c.buttons);
        EXPECT_EQ(int(answer), int(c.answer)) << c.pressed;
        // Both lists are sorted because only the set of labels matters here, not the order of the
        // buttons.
        QStringList sorted = shown.buttons, expected = c.texts;
        sorted.sort();
        expected.sort();
        EXPECT_EQ(sorted, expected) << c.pressed;
    }
}

TEST(QtDialogs, MessageBoxShowsCaptionTextAndIcon) {
    struct Case {
        MessageIcon icon;
        QMessageBox::Icon qtIcon;
    };
    const Case cases[] = {{MessageIcon::None, QMessageBox::NoIcon},
                          {MessageIcon::Information, QMessageBox::Information},
                          {MessageIcon::Warning, QMessageBox::Warning},
                          {MessageIcon::Stop, QMessageBox::Critical},
                          {MessageIcon::Question, QMessageBox::Question}};
    QtDialogs dialogs;
    for (const Case& c : cases) {
        ShownBox shown;
        // Each of these boxes has only the OK button, which isolates the icon as the one thing
        // that changes between cases.
        answerNextBox(shown, press("OK"));
        dialogs.message("Tasselio", "Il setup non è stato eseguito correttamente!", c.icon,
                        MessageButtons::Ok);
        EXPECT_EQ(shown.caption, "Tasselio");
        EXPECT_EQ(shown.text, "Il setup non è stato eseguito correttamente!");
        EXPECT_EQ(shown.icon, c.qtIcon);
    }
}

TEST(QtDialogs, EscapeGivesTheMostCautiousAnswer) {
    struct Case {
        MessageButtons buttons;
        Answer answer;
    };
    // With OK as the only button, Escape counts as OK. Yes and No alone offer no cautious answer,
    // so that pair is missing here and has its own test below.
    const Case cases[] = {{MessageButtons::Ok, Answer::Ok},
                          {MessageButtons::OkCancel, Answer::Cancel},
                          {MessageButtons::YesNoCancel, Answer::Cancel}};
    QtDialogs dialogs;
    for (const Case& c : cases) {
        ShownBox shown;
        answerNextBox(shown, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
        EXPECT_EQ(int(dialogs.message("Tasselio", "?", MessageIcon::None, c.buttons)),
                  int(c.answer));
    }
}

// "Salvare il Puzzle prima di chiudere?" with Yes and No: an Escape or a
// close box taken for No would end the program without saving.
TEST(QtDialogs, AYesNoQuestionWaitsForOneOfItsButtons) {
    QtDialogs dialogs;
    bool openAfterEscape = false, openAfterClose = false;
    ShownBox shown;
    // Visibility is noted after each attempt, while the box's event loop is still running. The
    // final press is what ends the loop: a box that rightly ignores both Escape and close would
    // otherwise wait forever.
    answerNextBox(shown, [&](QMessageBox& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
        openAfterEscape = box.isVisible();
        box.close();
        openAfterClose = box.isVisible();
        press("Sì")(box);
    });
    EXPECT_EQ(int(dialogs.message("Tasselio", "Salvare il Puzzle prima di chiudere?",
                                  MessageIcon::Warning, MessageButtons::YesNo)),
              int(Answer::Yes));
    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(openAfterClose);
}

// A box belongs to the window that asked and opens centred on it; asked for
// by the main strip, too thin to centre on, it opens in the middle of the
// work area instead of over the strip's menus.
// The main strip along the top of the screen and a window below it that asks.
class QtDialogsPlacement : public ::testing::Test {
  protected:
    void SetUp() override {
        strip.setGeometry(0, 0, 800, 40);
        asker.setGeometry(420, 300, 300, 200);
        strip.show();
        asker.show();
    }

    QWidget strip;
    QWidget asker;
    QtDialogs dialogs{&strip};
};

TEST_F(QtDialogsPlacement, AMessageBoxOpensCentredOnTheWindowThatAsked) {
    struct Case {
        const char* name;
        QWidget* active;
        QRect target;
    };
    const Case cases[] = {
        {"a window asks", &asker, asker.frameGeometry()},
        {"the main strip asks", &strip, strip.screen()->availableGeometry()},
    };
    for (const Case& c : cases) {
        c.active->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.active)) << c.name;
        QRect box;
        QWidget* parent = nullptr;
        ShownBox shown;
        answerNextBox(shown, [&](QMessageBox& shownBox) {
            box = shownBox.frameGeometry();
            parent = shownBox.parentWidget();
            press("OK")(shownBox);
        });
        dialogs.message("Tasselio", "Non è possibile aprire il file immagine indicato!",
                        MessageIcon::Information, MessageButtons::Ok);
        EXPECT_EQ(parent, c.active) << c.name;
        EXPECT_LE((box.center() - c.target.center()).manhattanLength(), 1)
            << c.name << ": box at " << box.x() << "," << box.y();
    }
}

// Just after a dialog closes no window is active yet; a box that follows at
// once, as the failed save follows the save dialog, still belongs to the
// window that asked and opens centred on it.
TEST_F(QtDialogsPlacement, ABoxThatFollowsADialogBelongsToTheWindowThatAsked) {
    struct Case {
        const char* first;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"a question",
         [this] {
             ShownBox shown;
             answerNextBox(shown, press("Sì"));
             dialogs.message("Tasselio", "Salvare il Puzzle prima di chiudere?",
                             MessageIcon::Warning, MessageButtons::YesNo);
         }},
        {"a save dialog",
         [this] {
             QWidget* parent = nullptr;
             QTimer::singleShot(0, [&parent] {
                 if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                     parent = dialog->parentWidget();
                     dialog->reject();
                 }
             });
             dialogs.saveFile({"Salva puzzle", "Tasselio (*.pzl)", "pzl", "", "", false});
             EXPECT_EQ(parent, &asker);
         }},
    };
    for (const Case& c : cases) {
        asker.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&asker)) << c.first;
        c.ask();
        QWidget* parent = nullptr;
        QRect box;
        ShownBox shown;
        answerNextBox(shown, [&](QMessageBox& shownBox) {
            parent = shownBox.parentWidget();
            box = shownBox.frameGeometry();
            press("OK")(shownBox);
        });
        dialogs.message(QString(), "Non è possibile salvare!", MessageIcon::None,
                        MessageButtons::Ok);
        EXPECT_EQ(parent, &asker) << c.first;
        EXPECT_LE((box.center() - asker.frameGeometry().center()).manhattanLength(), 1)
            << c.first << ": box at " << box.x() << "," << box.y();
    }
}

// A dialog that centred on the window that asked would reach beyond the
// screen still belongs to that window, but opens in the middle of the work
// area rather than pushed into a corner.
TEST_F(QtDialogsPlacement, ADialogThatWouldLeaveTheScreenOpensInTheMiddle) {
    asker.move(0, 60); // the container manager's corner
    asker.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&asker));
    QWidget* parent = nullptr;
    QRect placed;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            parent = dialog->parentWidget();
            placed = dialog->frameGeometry();
            dialog->reject();
        }
    });
    dialogs.openFile({"Apri puzzle", "Tasselio (*.pzl)", "", "*.pzl", "", true});
    ASSERT_GT(placed.width(), asker.frameGeometry().width());
    EXPECT_EQ(parent, &asker);
    EXPECT_LE((placed.center() - strip.screen()->availableGeometry().center()).manhattanLength(), 1)
        << "dialog at " << placed.x() << "," << placed.y();
}

// Runs act on the next visible print dialog from inside its event loop.
void answerNextPrintDialog(const std::function<void(QPrintDialog&)>& act) {
    // Works like answerNextBox, with the same self-deleting timer, but records nothing: the
    // callback reads what it needs from the dialog.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            poll->stop();
            poll->deleteLater();
            // Leaves the loop at once, so one call answers one dialog and no widget is looked at
            // after the answer.
            return act(*dialog);
        }
    });
    poll->start(1);
}

TEST(QtDialogs, PrinterSetupAndPrintShareOnePrinter) {
    QtDialogs dialogs;
    QString title, okText;
    answerNextPrintDialog([&](QPrintDialog& dialog) {
        title = dialog.windowTitle();
        // Without a button box okText stays empty, and the comparison below fails instead of a
        // null pointer being used.
        if (auto* box = dialog.findChild<QDialogButtonBox*>())
            okText = box->button(QDialogButtonBox::Ok)->text();
        // The orientation is changed on the dialog's printer and then looked for in
        // dialogs.printer() and in a later print dialog. It is found there only if all of them use
        // the same printer.
        dialog.printer()->setPageOrientation(QPageLayout::Landscape);
        dialog.accept();
    });
    dialogs.printerSetup();
    EXPECT_EQ(title, "Imposta stampante");
    EXPECT_EQ(okText, "OK");
    EXPECT_EQ(dialogs.printer().pageLayout().orientation(), QPageLayout::Landscape);

    // Rejecting must give false and leave the printer as it is: the next dialog still has to show
    // landscape.
    answerNextPrintDialog([](QPrintDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(dialogs.confirmPrint());
    answerNextPrintDialog([](QPrintDialog& dialog) {
        EXPECT_EQ(dialog.printer()->pageLayout().orientation(), QPageLayout::Landscape);
        dialog.accept();
    });
    EXPECT_TRUE(dialogs.confirmPrint());
}

} // namespace
} // namespace tasselio
