// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The container manager with the keyboard alone: Tab through every control
// and back, Space and Return on the tool buttons and the piece view, a note
// that Tab leaves and that keeps no control character, and Ctrl+Z taking
// back the typing in the note or else the last move.
#include "ContainerFixture.h"

#include "app/ModalDriver.h"
#include "app/PuzzleFileCommands.h"
#include "support/SmallPuzzleFile.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>

namespace tasselio {
namespace {


class ContainerKeyboardTest : public ContainerFixture {
  protected:
    // The window active with the keyboard on the piece view, as it opens;
    // the main window shown too, since the program's keys sit on its menus.
    void showManager() {
        form1().enablePuzzleCommands(true);
        form1().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1()));
        form5().show();
        form5().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form5()));
    }
    static QWidget* keyboard() { return QApplication::focusWidget(); }
    static QString nameOf(QWidget* widget) { return widget ? widget->objectName() : "nessuno"; }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(keyboard(), key, modifiers);
    }
    // The names the keyboard passes through, starting where it is.
    QStringList walk(Qt::Key key, int steps) {
        QStringList names{nameOf(keyboard())};
        for (int i = 0; i < steps; ++i) {
            press(key);
            names << nameOf(keyboard());
        }
        return names;
    }
    std::int32_t shownPiece() { return container(0).browseOrder[container(0).cursor]; }

    // The small puzzle of the test data, opened from a file in the working
    // folder with its picture beside it.
    QString openSmallPuzzle() {
        const QString path = test::copySmallPuzzleFile(QDir::currentPath());
        reopen(path);
        return path;
    }
    void reopen(const QString& path) {
        dialogs.expectOpenFile(path, openDialog);
        form1().openPuzzle();
        dialogs.verifyDone();
        ASSERT_EQ(model().pictureLoaded, 1);
    }
};

const QStringList keyboardOrder{"Image1",       "ComboBox1",   "Edit1",        "Memo1",
                                "ToolButton1",  "ToolButton2", "ToolButton3",  "ToolButton4",
                                "ToolButton7",  "ToolButton9", "ToolButton11", "ToolButton13",
                                "ToolButton14", "Image1"};

TEST_F(ContainerKeyboardTest, TabReachesEveryControlInTurnAndShiftTabGoesBack) {
    makePuzzle(3, 3);
    showManager();
    EXPECT_EQ(nameOf(keyboard()), "Image1"); // the window opens on the piece view
    const QString note = form5().Memo1->toPlainText();
    EXPECT_EQ(walk(Qt::Key_Tab, 13), keyboardOrder);
    QStringList back = keyboardOrder;
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(walk(Qt::Key_Backtab, 13), back);
    EXPECT_EQ(form5().Memo1->toPlainText(), note); // Tab passed through, typing nothing
}

TEST_F(ContainerKeyboardTest, TabLeavesTheNoteWithoutTypingIntoIt) {
    makePuzzle(2, 2);
    showManager();
    form5().Memo1->setFocus();
    form5().Memo1->clear();
    QTest::keyClicks(form5().Memo1, "cielo");
    for (int i = 0; i < 12; ++i)
        press(Qt::Key_Tab);
    form5().close();
    EXPECT_EQ(form5().containers[0].note, "cielo");
}

// Space presses a tool button, and so does Return: each does its command,
// and a drop-down button drops its menu.
using KeyPress = std::pair<Qt::Key, Qt::KeyboardModifier>;
class ContainerToolKeyTest : public ContainerKeyboardTest,
                             public ::testing::WithParamInterface<KeyPress> {};

TEST_P(ContainerToolKeyTest, EachToolButtonDoesItsCommand) {
    makePuzzle(3, 3);
    showManager();
    const auto pressButton = [this](QToolButton* button) {
        SCOPED_TRACE(button->objectName().toStdString());
        button->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([button] { return keyboard() == button; }));
        press(GetParam().first, GetParam().second);
    };
    pressButton(form5().ToolButton2);
    EXPECT_EQ(container(0).cursor, 1);
    pressButton(form5().ToolButton1);
    EXPECT_EQ(container(0).cursor, 0);

    const std::int32_t p = shownPiece();
    pressButton(form5().ToolButton3);
    EXPECT_EQ(piece(p).rotation, 1);
    pressButton(form5().ToolButton4);
    EXPECT_EQ(piece(p).rotation, 0);

    pressButton(form5().ToolButton2);
    const std::vector<std::int32_t> order = container(0).browseOrder;
    pressButton(form5().ToolButton7);
    EXPECT_NE(container(0).browseOrder, order);
    EXPECT_EQ(container(0).cursor, 0);

    pressButton(form5().ToolButton13);
    EXPECT_EQ(form5().currentContainer, 1);
    EXPECT_EQ(container(1).inUse, 1);
    pressButton(form5().ToolButton14);
    EXPECT_EQ(form5().currentContainer, 0);
    EXPECT_EQ(container(1).inUse, 0);

    for (QToolButton* dropDown : {form5().ToolButton9, form5().ToolButton11}) {
        SCOPED_TRACE(dropDown->objectName().toStdString());
        form5().activateWindow(); // here a menu that closes leaves no window active
        QMenu* dropped = nullptr;
        whenMenuDrops([&dropped](QMenu& menu) { dropped = &menu; });
        pressButton(dropDown);
        EXPECT_TRUE(QTest::qWaitFor([&dropped] { return dropped != nullptr; }));
        EXPECT_EQ(dropped, dropDown->menu());
    }
}

INSTANTIATE_TEST_SUITE_P(SpaceAndReturn, ContainerToolKeyTest,
                         ::testing::Values(KeyPress{Qt::Key_Space, Qt::NoModifier},
                                           KeyPress{Qt::Key_Return, Qt::NoModifier},
                                           KeyPress{Qt::Key_Enter, Qt::KeypadModifier}));

// On the piece view Space selects the shown piece, as a Shift-click does,
// and Return gathers the selected pieces, as a double-click does; an export
// of the selected pieces then deals them onto a table.
TEST_F(ContainerKeyboardTest, ThePieceViewSelectsAndGathersWithTheKeyboard) {
    makePuzzle(3, 3);
    showManager();
    const std::int32_t p = shownPiece();
    press(Qt::Key_Space);
    EXPECT_EQ(piece(p).selected, 1);
    press(Qt::Key_Space);
    EXPECT_EQ(piece(p).selected, 0);
    press(Qt::Key_Space);

    form5().ToolButton13->setFocus();
    press(Qt::Key_Return); // a new container, current
    form5().Image1->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(piece(p).place, 3);
    EXPECT_EQ(piece(p).selected, 0);
    EXPECT_EQ(members(1), std::vector<std::int32_t>{p});

    press(Qt::Key_Space);
    form5().Sultavolo1->trigger();
    EXPECT_EQ(piece(p).place, 1);
}

TEST_F(ContainerKeyboardTest, ADoubleClickOnThePieceViewTakesTheKeyboardOutOfTheNote) {
    makePuzzle(2, 2);
    showManager();
    form5().Memo1->setFocus();
    const QString note = form5().Memo1->toPlainText();
    QTest::mouseDClick(form5().Image1, Qt::LeftButton);
    EXPECT_EQ(nameOf(keyboard()), "Image1");
    QTest::keyClicks(keyboard(), "ab");
    EXPECT_EQ(form5().Memo1->toPlainText(), note);
}

// Whether typed, pasted or read from a file, a note holds no tab and no
// other control character, and none reaches the file a save writes.
TEST_F(ContainerKeyboardTest, ANoteKeepsNoControlCharacterThroughASaveAndAReopen) {
    const QString path = openSmallPuzzle();
    showManager();
    form5().Memo1->setFocus();
    form5().Memo1->selectAll();
    QTest::keyClicks(form5().Memo1, "bordo");
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\tblu\x01 e\x1b verde\x7f\r\n"));
    press(Qt::Key_V, Qt::ControlModifier);
    const QString expected = "bordo blu e verde ";
    EXPECT_EQ(form5().Memo1->toPlainText(), expected);
    press(Qt::Key_Z, Qt::ControlModifier); // the paste taken back whole, never half
    EXPECT_EQ(form5().Memo1->toPlainText(), "bordo");
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(form5().Memo1->toPlainText(), expected);

    ASSERT_TRUE(writePuzzleFile(app()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_TRUE(saved.contains(expected.toUtf8() + "\r\n"));
    for (char c : saved)
        EXPECT_TRUE(c == '\r' || c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
    file.close();

    form1().discardPuzzle();
    reopen(path);
    EXPECT_EQ(form5().containers[0].note, expected.toStdString());
    EXPECT_EQ(form5().Memo1->toPlainText(), expected);
}

TEST_F(ContainerKeyboardTest, ATabInANoteOfAFileIsReadAsABlank) {
    const QString path = openSmallPuzzle();
    form1().discardPuzzle();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    text.replace("Bordo al 100%", "Bordo\tal\x01 100%");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    reopen(path);
    EXPECT_EQ(form5().containers[0].note, "Bordo al 100%");
}

// With the keyboard in the note, Ctrl+Z takes back the typing there and
// nothing else; anywhere else in the window it takes back the last move.
TEST_F(ContainerKeyboardTest, CtrlZTakesBackTheNotesTypingInTheNoteAndElseTheLastMove) {
    makePuzzle(3, 3);
    showManager();
    const std::int32_t p = shownPiece();
    form5().ToolButton3->setFocus();
    press(Qt::Key_Space); // a move: the shown piece turned
    ASSERT_EQ(piece(p).rotation, 1);
    ASSERT_TRUE(form1().undoHistory.canUndo());

    form5().Memo1->setFocus();
    const QString note = form5().Memo1->toPlainText();
    QTest::keyClicks(form5().Memo1, " blu");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form5().Memo1->toPlainText(), note);
    press(Qt::Key_Z, Qt::ControlModifier); // nothing typed is left: nothing happens
    EXPECT_EQ(form5().Memo1->toPlainText(), note);
    EXPECT_EQ(piece(p).rotation, 1);
    EXPECT_TRUE(form1().undoHistory.canUndo());

    for (QWidget* elsewhere : std::initializer_list<QWidget*>{form5().Edit1, form5().Image1}) {
        SCOPED_TRACE(elsewhere->objectName().toStdString());
        form5().ToolButton3->setFocus();
        press(Qt::Key_Space);
        ASSERT_EQ(piece(p).rotation, 2);
        elsewhere->setFocus();
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(piece(p).rotation, 1);
        EXPECT_EQ(form5().Memo1->toPlainText(), note);
    }
}

} // namespace
} // namespace tasselio
