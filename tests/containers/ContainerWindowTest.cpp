// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The container manager's window: its design, the piece view, browsing,
// turning and selecting the shown piece, and shuffling.
#include "ContainerFixture.h"

#include <QMenu>
#include <QToolBar>

namespace tasselio {
namespace {

using ContainerWindowTest = ContainerFixture;

// The test makes no puzzle, so the main container is listed and in use but holds no pieces, and
// the information field has to say so.
TEST_F(ContainerWindowTest, WindowDesign) {
    TForm5& form = form5();
    EXPECT_EQ(form.windowTitle(), "Gestore contenitori");
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(form.size(), QSize(267, 152));
    EXPECT_EQ(form.Image1->size(), QSize(101, 101));
    EXPECT_EQ(form.Image1->alignment(), Qt::AlignCenter);
    EXPECT_EQ(comboEntries(), QStringList{"Contenitore principale"});
    EXPECT_GE(form.ComboBox1->width(), form.ComboBox1->sizeHint().width() - 4); // shown whole
    EXPECT_EQ(form.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(form.ComboBox1->toolTip(), "Selezione del contenitore");
    EXPECT_TRUE(form.Edit1->isReadOnly());
    EXPECT_EQ(form.Edit1->text(), "Non contiene pezzi");
    EXPECT_EQ(form.Edit1->toolTip(), "Informazioni sul contenitore");
    EXPECT_EQ(form.Memo1->toolTip(), "Note per il contenitore");
    EXPECT_EQ(form.Memo1->toPlainText(), "Contiene il Puzzle dopo la creazione.");
    EXPECT_EQ(form.currentContainer, 0);
    EXPECT_EQ(form.containers[0].inUse, 1);
    // Starts at 1 because container 0, the main one, is in use from the beginning; the others stay
    // unused until ToolButton13 creates them.
    for (std::int32_t k = 1; k < containerCount; ++k)
        EXPECT_EQ(form.containers[k].inUse, 0);
}

TEST_F(ContainerWindowTest, ToolButtonsInOrderWithTheirHints) {
    const std::pair<const char*, const char*> expected[] = {
        {"ToolButton1", "Precedente"},
        {"ToolButton2", "Successivo"},
        {"ToolButton3", "Ruota a destra"},
        {"ToolButton4", "Ruota a sinistra"},
        {"ToolButton7", "Mischia puzzle"},
        {"ToolButton9", "Seleziona/Deseleziona"},
        {"ToolButton11", "Esporta"},
        {"ToolButton13", "Nuovo contenitore"},
        {"ToolButton14", "Elimina contenitore"},
    };
    std::vector<QToolButton*> buttons;
    // Walks the bar's actions because their order is the order on screen. Whatever is not a tool
    // button, such as a separator, fails the cast and is left out.
    for (QAction* action : form5().ToolBar1->actions())
        if (auto* button = qobject_cast<QToolButton*>(form5().ToolBar1->widgetForAction(action)))
            buttons.push_back(button);
    // Has to stop the test on a mismatch: the loop below indexes expected by the button's
    // position, and a surplus button would read past its end.
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->objectName(), expected[i].first);
        EXPECT_EQ(buttons[i]->toolTip(), QString::fromUtf8(expected[i].second));
    }
    EXPECT_EQ(form5().ToolButton9->menu(), form5().Selezione);
    EXPECT_EQ(form5().ToolButton11->menu(), form5().Esporta);
}

// Returns the texts in menu order. A submenu counts as one entry under its title, which is how the
// three export groups show up in their parent menu.
QStringList captionsOf(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions << action->text();
    return captions;
}

TEST_F(ContainerWindowTest, SelectionAndExportMenus) {
    TForm5& form = form5();
    EXPECT_EQ(captionsOf(form.Selezione),
              (QStringList{"Seleziona tutti i pezzi", "Deseleziona tutti i pezzi"}));
    EXPECT_EQ(captionsOf(form.Esporta),
              (QStringList{"I pezzi selezionati", "I pezzi del bordo", "Tutti i pezzi"}));
    const QStringList targets{"Sul tavolo", "Sul tavolo d'appoggio"};
    const std::pair<QMenu*, std::pair<QAction*, QAction*>> rows[] = {
        {form.Ipezziselezionati1, {form.Sultavolo1, form.Sultavolodappoggio1}},
        {form.Ipezzidelbordo1, {form.Sultavolo2, form.Sultavolodappoggio2}},
        {form.Tuttiipezzi1, {form.Sultavolo3, form.Sultavolodappoggio3}},
    };
    for (const auto& [menu, items] : rows) {
        EXPECT_EQ(captionsOf(menu), targets);
        // The captions are the same in all three submenus, so only comparing the actions
        // themselves shows that each submenu holds its own pair and that the pairs are not
        // swapped.
        EXPECT_EQ(menu->actions(), (QList<QAction*>{items.first, items.second}));
    }
    EXPECT_EQ(form.Sultavolodappoggio2->objectName(), "Sultavolodappoggio2");
}

TEST_F(ContainerWindowTest, F1OpensTheContainerManagersTopic) {
    form5().show();
    form5().activateWindow();
    // Keyboard focus only takes effect in the active window, so the test stops here if the window
    // manager has not activated the form.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form5()));
    form5().Edit1->setFocus();
    // The key goes to a child control rather than to the form, so the help request must find its
    // way from there to the manager's topic.
    QTest::keyClick(form5().Edit1, Qt::Key_F1);
    EXPECT_EQ(help.topics, std::vector<int>{105});
}

TEST_F(ContainerWindowTest, TheViewShowsTheShownPieceOnTheTableColour) {
    makePuzzle(3, 3);
    model().tableColour = rgb(0, 128, 0);
    form5().show();
    const QImage view = form5().Image1->pixmap().toImage();
    // The view is the piece's box: a cell of 4 size units with one unit of margin on each side for
    // the tabs, 6 in all.
    ASSERT_EQ(view.size(), QSize(6 * sizeUnit, 6 * sizeUnit));
    EXPECT_EQ(view.pixelColor(0, 0), QColor(0, 128, 0)); // outside every outline
    const std::int32_t p = form5().containers[0].browseOrder[0];
    // The middle of the box is the middle of the piece's cell of the picture.
    const std::int32_t cx = (p % 3) * 4 * sizeUnit + 2 * sizeUnit;
    // With u for the size unit, piece 4 of this 3 x 3 puzzle has column 1 and row 1, so its cell
    // spans 4u to 8u and its middle is at 6u both ways. In the view that same point is at 3u, one
    // unit of margin plus half a cell.
    const std::int32_t cy = (p / 3) * 4 * sizeUnit + 2 * sizeUnit;
    const Colour expected = pictureColour(cx, cy);
    EXPECT_EQ(view.pixelColor(3 * sizeUnit, 3 * sizeUnit),
              QColor(redOf(expected), greenOf(expected), blueOf(expected)));
    EXPECT_EQ(form5().shownSelected, 0);
}

TEST_F(ContainerWindowTest, AnEmptyContainerShowsAnEmptyView) {
    makePuzzle(2, 2);
    form5().show();
    // Shows that a piece was drawn first, so the null pixmap below comes from switching to the
    // empty container.
    ASSERT_FALSE(form5().Image1->pixmap().isNull());
    click(form5().ToolButton13);
    EXPECT_TRUE(form5().Image1->pixmap().isNull());
    EXPECT_EQ(form5().Edit1->text(), "Contenitore vuoto");
}

TEST_F(ContainerWindowTest, BrowsingStopsAtBothEnds) {
    makePuzzle(3, 1);
    form5().show();
    Container& main = container(0);
    click(form5().ToolButton1);
    EXPECT_EQ(main.cursor, 0);
    // Three pieces give cursor positions 0 to 2. Four steps forward go 1, 2, 2, 2: the cursor
    // stays on the last piece and does not wrap to the first.
    for (int i = 0; i < 4; ++i)
        click(form5().ToolButton2);
    EXPECT_EQ(main.cursor, 2);
    click(form5().ToolButton1);
    EXPECT_EQ(main.cursor, 1);

    click(form5().ToolButton13); // an empty container: nothing moves
    click(form5().ToolButton2);
    click(form5().ToolButton1);
    EXPECT_EQ(container(1).cursor, 0);
}

TEST_F(ContainerWindowTest, TurningWithButtonsAndTheRightButton) {
    makePuzzle(2, 2);
    form5().show();
    const std::int32_t p = container(0).browseOrder[0];
    // Rotation counts quarter turns from 0 to 3 and wraps both ways: four right turns go 1, 2, 3,
    // 0, and a left turn from 0 gives 3.
    for (int i = 0; i < 4; ++i)
        click(form5().ToolButton3);
    EXPECT_EQ(piece(p).rotation, 0);
    click(form5().ToolButton4);
    EXPECT_EQ(piece(p).rotation, 3);
    click(form5().ToolButton3);
    EXPECT_EQ(piece(p).rotation, 0);
    QTest::mouseClick(form5().Image1, Qt::RightButton);
    EXPECT_EQ(piece(p).rotation, 1);
    // Shift reverses the right button's turn, so two clicks take the rotation from 1 to 0 and then
    // to 3.
    QTest::mouseClick(form5().Image1, Qt::RightButton, Qt::ShiftModifier);
    QTest::mouseClick(form5().Image1, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(piece(p).rotation, 3);
    EXPECT_EQ(model().modified, 1); // the turn is the file's to keep
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(ContainerWindowTest, TheViewShowsTheTurn) {
    makePuzzle(2, 2);
    form5().show();
    const QImage before = form5().Image1->pixmap().toImage();
    click(form5().ToolButton3);
    EXPECT_NE(form5().Image1->pixmap().toImage(), before);
    // With the turn above this makes four, a full circle, and the view must match the first
    // picture pixel for pixel.
    for (int i = 0; i < 3; ++i)
        click(form5().ToolButton3);
    EXPECT_EQ(form5().Image1->pixmap().toImage(), before);
}

TEST_F(ContainerWindowTest, ShiftClickTogglesTheShownPiecesSelection) {
    makePuzzle(2, 2);
    form5().show();
    const std::int32_t p = container(0).browseOrder[0];
    // A plain click must leave the selection alone; only with Shift does it toggle. The picture
    // taken after it is the unselected look that the selected one is compared with.
    QTest::mouseClick(form5().Image1, Qt::LeftButton);
    EXPECT_EQ(piece(p).selected, 0);
    const QImage plain = form5().Image1->pixmap().toImage();
    QTest::mouseClick(form5().Image1, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(piece(p).selected, 1);
    EXPECT_EQ(form5().shownSelected, 1);
    EXPECT_NE(form5().Image1->pixmap().toImage(), plain);
    QTest::mouseClick(form5().Image1, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(piece(p).selected, 0);
    EXPECT_EQ(form5().shownSelected, 0);
    EXPECT_EQ(model().modified, 1); // two moves of the player, each its own undo step
}

TEST_F(ContainerWindowTest, SelectAndDeselectEveryPieceOfTheCurrentContainer) {
    makePuzzle(3, 2);
    // Container 1 is filled directly, not through ToolButton13, which would make it current. The
    // main container therefore stays current with pieces 0 to 4, and piece 5 shows whether the
    // commands reach beyond it.
    form5().AddToContainer(1, 5); // another container's piece stays as it is
    listRemove(container(0).members, 5);
    --container(0).count;
    form5().RebuildBrowseOrder(0);
    form5().show();
    form5().Selezionatuttiipezzi1->trigger();
    for (std::int32_t p = 0; p < 5; ++p)
        EXPECT_EQ(piece(p).selected, 1);
    EXPECT_EQ(piece(5).selected, 0);
    EXPECT_EQ(form5().shownSelected, 1);
    form5().Deselezionatuttiipezzi1->trigger();
    for (std::int32_t p = 0; p < 5; ++p)
        EXPECT_EQ(piece(p).selected, 0);
    EXPECT_EQ(form5().shownSelected, 0);
}

TEST_F(ContainerWindowTest, ShuffleReordersAndStartsFromTheFirst) {
    makePuzzle(4, 4);
    form5().show();
    // Moves the cursor off 0, so that finding it at 0 after the shuffle proves a reset.
    click(form5().ToolButton2);
    const std::vector<std::int32_t> before = container(0).browseOrder;
    click(form5().ToolButton7);
    EXPECT_NE(container(0).browseOrder, before);
    EXPECT_EQ(container(0).cursor, 0);
    EXPECT_EQ(model().modified, 1); // the browse order is saved

    click(form5().ToolButton13);
    // Copies the generator once the empty container is current. An equal state after the click
    // means the shuffle used up no random numbers, so later draws are not shifted.
    const RandomSource unchanged = model().random;
    click(form5().ToolButton7); // empty: nothing drawn
    EXPECT_EQ(model().random.state, unchanged.state);
}

} // namespace
} // namespace tasselio
