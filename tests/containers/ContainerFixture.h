// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A started program with a small puzzle whose pieces all lie in the main
// container, as generation leaves them, and short-hands for the container
// manager and the two tables.
#pragma once

#include "app/ProgramFixture.h"
#include "containers/TForm5.h"
#include "support/SmallPuzzle.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <vector>

namespace tasselio {

class ContainerFixture : public ProgramFixture {
  protected:
    static constexpr std::int16_t sizeUnit = 8; // pieces of 32 pixels, boxes of 48
    static constexpr std::int32_t extentWidth = 1600, extentHeight = 1200;

    void SetUp() override {
        ProgramFixture::SetUp();
        start();
        for (TableWindow* table : tables())
            table->setExtent(extentWidth, extentHeight);
    }

    // nx x ny pieces cut from a picture where every pixel has its own colour,
    // all in the main container in index order, browse order unshuffled.
    void makePuzzle(std::int16_t nx, std::int16_t ny) {
        // Inner sides fit: right +1 against left -1, bottom +2 against top -2.
        auto code = [](std::int32_t, Side side) { return std::int8_t(side == sideRight ? 1 : 2); };
        test::cutSmallPuzzle(model(), {sizeUnit, nx, ny, pictureColour, code});
        PuzzleModel& m = model();
        m.selectionWidth = m.pieceSize * nx; // as the wizard leaves them, so it saves
        m.selectionHeight = m.pieceSize * ny;
        for (std::int32_t i = 0; i < model().total; ++i)
            form5().AddToContainer(0, i);
        form5().RebuildBrowseOrder(0);
    }

    static Colour pictureColour(std::int32_t x, std::int32_t y) {
        return rgb(std::uint8_t(x), std::uint8_t(y), 200);
    }

    TForm5& form5() { return *app().form5; }
    TableWindow& mainTable() { return *app().form2; }
    TableWindow& supportTable() { return *app().form3; }
    std::vector<TableWindow*> tables() { return {app().form2, app().form3}; }
    Container& container(std::int32_t k) { return form5().containers[k]; }
    PieceRecord& piece(std::int32_t p) { return model().pieces[p]; }

    std::vector<std::int32_t> members(std::int32_t k) {
        const auto& values = container(k).members.values;
        return {values.begin(), values.end()};
    }
    std::vector<std::int32_t> range(std::int32_t first, std::int32_t end) {
        std::vector<std::int32_t> pieces;
        for (std::int32_t p = first; p < end; ++p)
            pieces.push_back(p);
        return pieces;
    }

    // What the user does: the buttons and the combo box's keyboard.
    void click(QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void chooseNextEntry() { QTest::keyClick(form5().ComboBox1, Qt::Key_Down); }
    void chooseEntry(int index) {
        QComboBox* combo = form5().ComboBox1;
        while (combo->currentIndex() > index)
            QTest::keyClick(combo, Qt::Key_Up);
        while (combo->currentIndex() < index)
            QTest::keyClick(combo, Qt::Key_Down);
    }
    // Typed key by key into the open window, letters beyond ASCII included.
    void typeNote(const QString& text) {
        form5().show();
        form5().Memo1->setFocus();
        form5().Memo1->clear();
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, form5().Memo1, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }
    QStringList comboEntries() {
        QStringList entries;
        for (int i = 0; i < form5().ComboBox1->count(); ++i)
            entries << form5().ComboBox1->itemText(i);
        return entries;
    }

    void expectNoteMessage(const char* text) {
        dialogs.expectMessage("Tasselio", QString::fromUtf8(text), MessageIcon::Information,
                              MessageButtons::Ok);
    }

    bool puzzleMarkedModified() {
        return model().modified == 1 && form1().ToolButton11->isEnabled() &&
               form1().SalvaPuzzle1->isEnabled();
    }

    QString soundPath(const char* file) {
        return QString::fromStdString(model().installFolder) + '/' + file;
    }
};

} // namespace tasselio
