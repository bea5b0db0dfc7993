// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The container manager's model as the program uses it: the count shown as
// pieces are added, a generated puzzle, the shuffle from the program's
// generator, the reset, the names of the containers and the count texts.
#include "ContainerFixture.h"

#include <algorithm>

namespace tasselio {
namespace {

using ContainerModelTest = ContainerFixture;

TEST_F(ContainerModelTest, AddingShowsTheCountOnlyForTheCurrentContainer) {
    makePuzzle(2, 2);
    EXPECT_EQ(form5().Edit1->text(), "Contiene 4 pezzi");
    // Container 2 isn't current, so the text must still be that of container 0, whose count the
    // call leaves at 4.
    form5().AddToContainer(2, 0);
    EXPECT_EQ(form5().Edit1->text(), "Contiene 4 pezzi");
}

TEST_F(ContainerModelTest, AGeneratedPuzzleLiesInTheMainContainerInIndexOrder) {
    makePuzzle(5, 4);
    form5().ShuffleBrowseOrder(0);
    const Container& main = container(0);
    EXPECT_EQ(main.count, 20);
    EXPECT_EQ(members(0), range(0, 20));
    std::vector<std::int32_t> order = main.browseOrder;
    EXPECT_NE(order, range(0, 20));
    // Sorting shows that the shuffle only permuted the order: no piece was lost or doubled.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, range(0, 20));
    EXPECT_EQ(main.cursor, 0);
    for (std::int32_t p = 0; p < 20; ++p)
        EXPECT_EQ(piece(p).place, 0);
}

// A pass of swaps: position i trades with randomBelow(count), from the first to
// the last position, skipping the draws that name i itself.
TEST_F(ContainerModelTest, ShuffleIsOnePassOfRandomSwapsFromTheProgramsGenerator) {
    makePuzzle(6, 5);
    seedRandom(model().random, 1234);
    // The copy is taken after seeding and before the shuffle, so it yields the same draws a second
    // time.
    RandomSource replay = model().random;
    form5().ShuffleBrowseOrder(0);

    std::vector<std::int32_t> expected = range(0, 30);
    // Each draw ranges over all 30 positions, not just those still ahead. Swapping an element with
    // itself changes nothing, so the replay needs no test for it, but that draw is still used up.
    for (std::int32_t i = 0; i < 30; ++i)
        std::swap(expected[i], expected[randomBelow(replay, 30)]);
    EXPECT_EQ(container(0).browseOrder, expected);
    EXPECT_EQ(model().random.state, replay.state); // exactly one draw per position
}

TEST_F(ContainerModelTest, ResetReturnsToTheStateAfterCreation) {
    makePuzzle(2, 2);
    form5().show();
    // Two clicks open containers 1 and 2 and make 2 current, so the reset has to drop two entries
    // and go back to container 0.
    click(form5().ToolButton13);
    click(form5().ToolButton13);
    container(1).note = "rossi";
    form5().AddToContainer(2, 3);
    form5().ResetContainers();
    for (std::int32_t k = 0; k < containerCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(container(k).count, 0);
        EXPECT_TRUE(container(k).members.values.empty());
        EXPECT_TRUE(container(k).browseOrder.empty());
        EXPECT_EQ(container(k).inUse, k == 0 ? 1 : 0);
        EXPECT_EQ(container(k).note, k == 0 ? "Contiene il Puzzle dopo la creazione." : "");
    }
    EXPECT_EQ(form5().currentContainer, 0);
    EXPECT_EQ(comboEntries(), QStringList{"Contenitore principale"});
    EXPECT_EQ(form5().ComboBox1->currentIndex(), 0);
    EXPECT_EQ(form5().Memo1->toPlainText(), "Contiene il Puzzle dopo la creazione.");
    EXPECT_FALSE(form5().isVisible());
}

// The name functions are static, so no program has to be started.
TEST(ContainerNames, NamesAndTheirIndices) {
    EXPECT_EQ(TForm5::containerName(0), "Contenitore principale");
    EXPECT_EQ(TForm5::containerName(1), QString::fromUtf8("1\u00B0 contenitore"));
    EXPECT_EQ(TForm5::containerName(9), QString::fromUtf8("9\u00B0 contenitore"));
    EXPECT_EQ(TForm5::containerIndexOf(QString::fromUtf8("7\u00B0 contenitore")), 7);
    EXPECT_EQ(TForm5::containerIndexOf("Contenitore principale"), 0);
    // Without the degree sign the text isn't a container name. Unknown and empty texts give 0, the
    // same index as the main container.
    EXPECT_EQ(TForm5::containerIndexOf("7 contenitore"), 0);
    EXPECT_EQ(TForm5::containerIndexOf(""), 0);
}

TEST_F(ContainerModelTest, CountTexts) {
    const struct {
        std::int16_t count;
        const char* text;
    } cases[] = {{0, "Contenitore vuoto"},
                 {1, "Contiene 1 pezzo"},
                 {2, "Contiene 2 pezzi"},
                 {5000, "Contiene 5000 pezzi"}};
    for (const auto& c : cases) {
        // Only the count is set and the member list stays empty, as the text is made from the
        // count alone. Just 1 takes the singular, and 5000 is written without a separator.
        container(6).count = c.count;
        EXPECT_EQ(form5().CountText(6), c.text);
    }
}

} // namespace
} // namespace tasselio
