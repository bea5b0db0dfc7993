// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The quick-start window: the program-wide hint display, the check box that
// writes Tasselio.ini, the close box, its buttons and help.
#include "ui/TForm13.h"

#include "app/AppContext.h"
#include "io/Configuration.h"
#include "model/PuzzleModel.h"
#include "support/ConfigHome.h"
#include "support/RecordingHelpViewer.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace tasselio {
namespace {

// Each test runs in a fresh, empty working directory.
class TForm13Test : public ::testing::Test {
  protected:
    // The old directory is read before the body changes it. The form is built last, once the
    // working directory, the configuration home and the app's dialogs and help are in place.
    TForm13Test() : previousDir_(QDir::currentPath()) {
        EXPECT_TRUE(dir_.isValid());
        QDir::setCurrent(dir_.path());
        app.dialogs = &dialogs;
        app.help = &help;
        form = std::make_unique<TForm13>(app, *model);
    }
    // This body runs before the members are destroyed, so the process has left the temporary
    // directory by the time dir_ removes it.
    ~TForm13Test() override { QDir::setCurrent(previousDir_); }

    // Key presses and focus need an active window, not just a visible one. A failed ASSERT returns
    // from this helper only: the test is marked failed, but its body goes on.
    void showForm() {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Clicks the middle of the indicator as the current style draws it, since the middle of the
    // whole widget may lie outside the part that reacts to the mouse.
    void clickCheckBox() {
        QStyleOptionButton option;
        option.initFrom(form->CheckBox1);
        const QRect box =
            form->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, form->CheckBox1);
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton, {}, box.center());
    }
    // A file that can't be opened reads as "<missing>", which keeps it apart from an existing but
    // empty one.
    static QByteArray configurationFile() {
        QFile file(configurationFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QString statusText() const { return form->StatusBar1->currentMessage(); }

    ScriptedDialogs dialogs;
    RecordingHelpViewer help;
    AppContext app;
    std::unique_ptr<PuzzleModel> model = std::make_unique<PuzzleModel>();
    // Declared after app and model, which it is built from, so it is destroyed before them.
    std::unique_ptr<TForm13> form;

  private:
    QString previousDir_;
    QTemporaryDir dir_;
    // Takes its path from dir_, so it must stay declared below it.
    ConfigHome configHome_{dir_.filePath("config")};
};

TEST(Hint, ShortAndLongParts) {
    struct Case {
        const char* hint;
        const char* shortPart;
        const char* longPart;
    };
    // Only the first bar splits: "uno|due|tre" gives "uno" and "due|tre". Without a bar the whole
    // hint serves as both parts, while a bar at either end leaves that side empty.
    constexpr Case cases[] = {
        {"Nuovo puzzle|Per creare un nuovo puzzle partendo da una immagine qualsiasi",
         "Nuovo puzzle", "Per creare un nuovo puzzle partendo da una immagine qualsiasi"},
        {"Nuovo Puzzle", "Nuovo Puzzle", "Nuovo Puzzle"},
        {"uno|due|tre", "uno", "due|tre"},
        {"|solo lungo", "", "solo lungo"},
        {"solo breve|", "solo breve", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hintShortPart(c.hint).toStdString(), c.shortPart) << c.hint;
        EXPECT_EQ(hintLongPart(c.hint).toStdString(), c.longPart) << c.hint;
    }
}

TEST_F(TForm13Test, LayoutTextsAndHints) {
    EXPECT_EQ(form->windowTitle(), "Avvio rapido");
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form->CheckBox1->text(), "Non visualizzare più questa finestra");
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->BitBtn1->text(), "Aiuto");
    EXPECT_EQ(form->ToolButton1->toolTip(), "Nuovo puzzle");
    EXPECT_EQ(form->ToolButton2->toolTip(), "Apri puzzle");
    EXPECT_EQ(form->ToolButton1->size(), QSize(87, 89));
    EXPECT_EQ(form->ToolButton1->iconSize(), QSize(80, 80));
    // Building the form must not show it; tests that need it on screen call showForm().
    EXPECT_FALSE(form->isVisible());
}

TEST_F(TForm13Test, PointerOverAnyWindowsWidgetShowsItsLongHint) {
    // Another window of the program, as the main window's tool bar would be.
    QWidget other;
    auto* withBar = new QToolButton(&other);
    setHint(withBar, "Nuovo Puzzle|Crea un puzzle da una immagine");
    auto* withoutBar = new QToolButton(&other);
    setHint(withoutBar, "Salva puzzle");
    // The layout gives the two buttons separate places, so that each mouse move below enters a
    // different one.
    auto* layout = new QVBoxLayout(&other);
    layout->addWidget(withBar);
    layout->addWidget(withoutBar);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

    QTest::mouseMove(withBar);
    EXPECT_EQ(statusText(), "Crea un puzzle da una immagine");
    EXPECT_EQ(withBar->toolTip(), "Nuovo Puzzle");
    // This hint has no bar, so its whole text replaces the first button's long part in the status
    // bar.
    QTest::mouseMove(withoutBar);
    EXPECT_EQ(statusText(), "Salva puzzle");
    EXPECT_FALSE(form->isVisible()); // the display works while the window is hidden
}

TEST_F(TForm13Test, OwnButtonsShowTheirLongHints) {
    showForm();
    QTest::mouseMove(form->ToolButton2);
    EXPECT_EQ(statusText(),
              "Per aprire uno dei tanti puzzle presenti nella cartella Puzzles sul disco");
    QTest::mouseMove(form->ToolButton1);
    EXPECT_EQ(statusText(), "Per creare un nuovo puzzle partendo da una immagine qualsiasi");
}

// The setting is the reverse of the tick: the box asks not to see the window again, so ticking
// stores 0 and clearing stores 1. Comparing the complete file also shows that each click replaces
// the former content instead of adding to it.
TEST_F(TForm13Test, CheckBoxWritesZeroWhenTickedAndOneWhenCleared) {
    showForm();
    struct Step {
        std::int32_t setting;
        const char* file;
    };
    constexpr Step steps[] = {{0, "0\n"}, {1, "1\n"}, {0, "0\n"}, {1, "1\n"}};
    for (const Step& step : steps) {
        clickCheckBox();
        EXPECT_EQ(model->quickStartAtStart, step.setting);
        EXPECT_EQ(configurationFile(), step.file);
    }
    // The box starts clear and four clicks bring it back to clear.
    EXPECT_FALSE(form->CheckBox1->isChecked());
}

TEST_F(TForm13Test, UnwritableConfigurationIsReportedAndTheSettingHoldsForTheRun) {
    // A directory under the file's name makes opening it for writing fail, even for a user whom
    // file permissions would not stop.
    ASSERT_TRUE(QDir().mkdir("Tasselio.ini"));
    showForm();
    // The expected message has to be scripted before the click that raises it.
    dialogs.expectMessage("Tasselio", "Non è possibile aprire il file di configuazione!",
                          MessageIcon::None, MessageButtons::Ok);
    clickCheckBox();
    dialogs.verifyDone();
    // The click changes the model even though saving failed.
    EXPECT_EQ(model->quickStartAtStart, 0);
}

TEST_F(TForm13Test, CloseBoxAndEscapeKeepTheWindowAwayForTheRunOnly) {
    for (const bool escape : {false, true}) {
        // Set back to 1 on each pass, otherwise the 0 left by the close box would let the Escape
        // pass succeed without doing anything. The same form is shown again, so closing must only
        // hide it.
        model->quickStartAtStart = 1;
        showForm();
        if (escape)
            QTest::keyClick(form.get(), Qt::Key_Escape);
        else
            form->close();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(model->quickStartAtStart, 0);
    }
    // Checked after both passes: neither way of closing writes the setting, unlike the check box.
    EXPECT_EQ(configurationFile(), "<missing>");
}

TEST_F(TForm13Test, BigButtonsRunTheMainWindowsCommands) {
    showForm();
    QTest::mouseClick(form->ToolButton1, Qt::LeftButton); // no command wired: nothing happens
    int newPuzzle = 0, openPuzzle = 0;
    form->onNewPuzzle = [&] { ++newPuzzle; };
    form->onOpenPuzzle = [&] { ++openPuzzle; };
    QTest::mouseClick(form->ToolButton1, Qt::LeftButton);
    QTest::mouseClick(form->ToolButton2, Qt::LeftButton);
    // One click against two gives the counters different totals, so crossed commands would fail
    // the test.
    QTest::mouseClick(form->ToolButton2, Qt::LeftButton);
    EXPECT_EQ(newPuzzle, 1);
    EXPECT_EQ(openPuzzle, 2);
}

// The help button is the dialog's default button, yet Return on another
// button presses that one.
TEST_F(TForm13Test, ReturnAndSpacePressTheFocusedButton) {
    int newPuzzle = 0, openPuzzle = 0;
    form->onNewPuzzle = [&] { ++newPuzzle; };
    form->onOpenPuzzle = [&] { ++openPuzzle; };
    showForm();
    struct Case {
        QAbstractButton* button;
        // A reference, so that the loop reads the live counter after each key and not its value
        // when the table was built.
        const int& presses;
    };
    const Case cases[] = {
        {form->ToolButton1, newPuzzle},
        {form->ToolButton2, openPuzzle},
        {form->BitBtn1, help.contentsShown},
    };
    // The keypad's Enter is a key of its own in Qt and arrives with the keypad modifier.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Space, Qt::NoModifier},
    };
    for (const Case& c : cases) {
        for (const auto& [key, modifiers] : keys) {
            SCOPED_TRACE(c.button->objectName().toStdString() + " " +
                         QKeySequence(key).toString().toStdString());
            // The sum over all three buttons catches a key that also presses another one. When the
            // help button's turn comes, the others stand at 3 each, so its first key must take the
            // sum from 6 to 7; a second button reacting would make it 8.
            const int total = newPuzzle + openPuzzle + help.contentsShown;
            c.button->setFocus();
            ASSERT_TRUE(c.button->hasFocus());
            const int before = c.presses;
            QTest::keyClick(c.button, key, modifiers);
            EXPECT_EQ(c.presses, before + 1);
            EXPECT_EQ(newPuzzle + openPuzzle + help.contentsShown, total + 1);
        }
    }
}

TEST_F(TForm13Test, HelpButtonOpensTheContentsAndF1TheTopics) {
    showForm();
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(help.contentsShown, 1);
    form->ToolButton1->setFocus();
    QTest::keyClick(form->ToolButton1, Qt::Key_F1);
    form->CheckBox1->setFocus();
    QTest::keyClick(form->CheckBox1, Qt::Key_F1);
    // F1 asks for the topic of the focused control, 100 for the tool button and then 125 for the
    // check box. The list holds just these two, so the click on the help button added no topic.
    EXPECT_EQ(help.topics, (std::vector<int>{100, 125}));
}

} // namespace
} // namespace tasselio
