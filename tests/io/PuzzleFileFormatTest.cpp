// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The text of a puzzle file: what the hand-written file parses to, that
// formatting gives it back byte for byte, and every kind of damage refused
// with its line and reason.
#include "io/PuzzleFileFormat.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace tasselio {
namespace {

std::string fixtureText(const char* name = "piccolo.pzl") {
    std::ifstream file(std::string(TASSELIO_TEST_DATA "/") + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each line, the last included, must end in "\r\n". The ends are left out and blank lines are
// kept, so positions match the file's line numbers: "a\r\n\r\n" gives "a" and "". Line n of the
// file is element n - 1.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Undoes linesOf when called with the default line end. The last line gets its end too, and no
// lines at all give an empty text.
std::string joined(const std::vector<std::string>& lines, const char* lineEnd = "\r\n") {
    std::string text;
    for (const std::string& line : lines)
        text += line + lineEnd;
    return text;
}

TEST(PuzzleFileFormatTest, TheHandWrittenFileParsesToItsValuesAndFormatsBackByteForByte) {
    const std::string text = fixtureText();
    const std::optional<PuzzleFileContents> c = parsePuzzleFile(text);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->nx, 2);
    EXPECT_EQ(c->mainPieces.size(), 2u);
    EXPECT_EQ(c->supportPieces.size(), 1u);
    EXPECT_EQ(c->supportPieces[0].index, 3);
    EXPECT_EQ(c->mainPieces[1].links[0], 0);
    // Piece 0 stands at x 100 and pieces are 32 pixels wide, so 132 puts piece 1 directly at its
    // right, as its link to piece 0 requires.
    EXPECT_EQ(c->mainPieces[1].x, 132);
    ASSERT_EQ(c->containerPieces.size(), 1u);
    EXPECT_EQ(c->containerPieces[0].place, 4);
    EXPECT_EQ(c->containerPieces[0].rotation, 3);
    // The file holds this colour in decimal, as 65280.
    EXPECT_EQ(c->tableColour, 0x00FF00u);
    EXPECT_EQ(c->picturePath, "quadro.bmp");
    EXPECT_EQ(c->notes[0], "Bordo al 100%");
    EXPECT_EQ(c->notes[2], "Angoli è qui");
    EXPECT_EQ(formatPuzzleFile(*c), text);
}

TEST(PuzzleFileFormatTest, LinesEndedByALineFeedAloneReadTheSame) {
    const std::string text = fixtureText();
    const auto withLineFeeds = parsePuzzleFile(joined(linesOf(text), "\n"));
    ASSERT_TRUE(withLineFeeds);
    // The line ends read are not remembered: formatting writes "\r\n" again, so the result equals
    // the original fixture and not the text that was parsed.
    EXPECT_EQ(formatPuzzleFile(*withLineFeeds), text);
}

TEST(PuzzleFileFormatTest, BlanksBeforeThePicturePathAreNotPartOfIt) {
    std::vector<std::string> lines = linesOf(fixtureText());
    lines[4] = " \t quadro.bmp";
    const std::optional<PuzzleFileContents> c = parsePuzzleFile(joined(lines));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->picturePath, "quadro.bmp");
}

// The fixture with one line replaced, or cut after a number of lines.
struct DamageCase {
    const char* what;
    int line; // 1-based line to replace; 0 for none
    const char* replacement;
    int keptLines; // lines kept; -1 for all
    // Compared whole, so a change to the parser's wording or to its line numbers has to be
    // repeated here.
    const char* reason;
};

const DamageCase damageCases[] = {
    {"empty", 0, "", 0, "finisce prima della riga 1 (dimensioni del puzzle)"},
    {"cut in the header", 0, "", 3, "finisce prima della riga 4 (posizione dell'immagine)"},
    {"cut in the pieces", 0, "", 7, "finisce prima della riga 8 (pezzo su un tavolo)"},
    {"not a number", 3, "0 1 255 verde 125 2", -1,
     "la riga 3 non è una riga di numeri interi (opzioni e tempo)"},
    {"number too long", 2, "1024 768 1024 99999999999999999999 8", -1,
     "la riga 2 non è una riga di numeri interi (estensione dei tavoli)"},
    {"a value missing", 3, "0 1 255 65280 125", -1,
     "la riga 3 contiene 5 numeri invece di 6 (opzioni e tempo)"},
    {"more than 5000 pieces", 1, "4 100 51 2 1", -1,
     "alla riga 1, il puzzle di 100 x 51 pezzi supera i 5000 pezzi"},
    {"a count beyond the pieces", 1, "4 2 2 6000 1", -1,
     "alla riga 1, il numero dei pezzi sul tavolo vale 6000, fuori dai limiti da 0 a 4"},
    {"tables hold more than all", 1, "4 2 2 3 2", -1,
     "alla riga 1, i pezzi sui tavoli (5) sono più dei pezzi del puzzle (4)"},
    {"size unit too small", 2, "1024 768 1024 768 7", -1,
     "alla riga 2, l'unità dei pezzi vale 7, fuori dai limiti da 8 a 20"},
    {"extent below a piece", 2, "1024 40 1024 768 8", -1,
     "alla riga 2, l'altezza del tavolo vale 40, fuori dai limiti da 48 a 1048576"},
    {"colour beyond 24 bits", 3, "0 1 16777216 65280 125 2", -1,
     "alla riga 3, il colore della retinatura vale 16777216, fuori dai limiti da 0 a 16777215"},
    {"selection not the pieces", 4, "-8 -4 64 65", -1,
     "alla riga 4, la selezione di 64 x 65 pixel non corrisponde a 2 x 2 pezzi di 32 pixel"},
    {"piece index out of range", 6, "9 2 -7 0 0 1 -1 -1 -1 -1 200 150", -1,
     "alla riga 6, il numero del pezzo vale 9, fuori dai limiti da 0 a 3"},
    {"piece twice", 8, "0 -3 0 0 7 0 0 -1 -1 -1 132 60", -1,
     "alla riga 8, il pezzo 0 compare per la seconda volta"},
    {"edge code out of range", 7, "0 0 0 20 -5 0 -1 -1 1 -1 100 60", -1,
     "alla riga 7, il taglio di un lato vale 20, fuori dai limiti da -19 a 19"},
    {"rotation out of range", 7, "0 0 0 3 -5 4 -1 -1 1 -1 100 60", -1,
     "alla riga 7, la rotazione vale 4, fuori dai limiti da 0 a 3"},
    {"link to no piece", 7, "0 0 0 3 -5 0 -1 -1 4 -1 100 60", -1,
     "alla riga 7, un collegamento vale 4, fuori dai limiti da -1 a 3"},
    {"place beyond the containers", 9, "2 12 0 5 -2 0 3 -1 -1 -1 -1", -1,
     "alla riga 9, il contenitore del pezzo vale 12, fuori dai limiti da 0 a 11"},
    {"place of a table in a container line", 9, "2 1 0 5 -2 0 3 -1 -1 -1 -1", -1,
     "alla riga 9, il pezzo 2 è in un contenitore che non esiste (1)"},
    {"piece linked to itself", 7, "0 0 0 3 -5 0 -1 -1 0 -1 100 60", -1,
     "alla riga 7, il pezzo 0 è collegato a se stesso"},
    {"border side cut", 7, "0 1 0 3 -5 0 -1 -1 1 -1 100 60", -1,
     "alla riga 7, il lato sinistro del pezzo 0 è sul bordo del puzzle ma non è diritto (1)"},
    {"inner side straight", 7, "0 0 0 0 -5 0 -1 -1 1 -1 100 60", -1,
     "alla riga 7, il lato destro del pezzo 0 è diritto ma non è sul bordo del puzzle"},
    {"sides across that do not fit", 7, "0 0 0 4 -5 0 -1 -1 1 -1 100 60", -1,
     "alle righe 7 e 8, il lato destro del pezzo 0 (4) non combacia con il lato sinistro del "
     "pezzo 1 (-3)"},
    {"pieces spread wider than a table can be", 7, "0 0 0 3 -5 0 -1 -1 -1 -1 -1100000 60", -1,
     "i pezzi sul tavolo occupano 1101024 x 768 pixel, più del tavolo più grande (1048576 x "
     "1048576)"},
    {"sides down that do not fit", 9, "2 4 0 6 -2 0 3 -1 -1 -1 -1", -1,
     "alle righe 7 e 9, il lato inferiore del pezzo 0 (-5) non combacia con il lato superiore "
     "del pezzo 2 (6)"},
};

TEST(PuzzleFileFormatTest, DamagedFilesAreRefusedWithTheirLineAndReason) {
    const std::vector<std::string> lines = linesOf(fixtureText());
    for (const DamageCase& c : damageCases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each row, so damage does not add up.
        std::vector<std::string> damaged = lines;
        if (c.line > 0) damaged[std::size_t(c.line - 1)] = c.replacement;
        if (c.keptLines >= 0) damaged.resize(std::size_t(c.keptLines));
        // Declared inside the loop so that a message from the row before cannot satisfy this one.
        std::string reason;
        EXPECT_FALSE(parsePuzzleFile(joined(damaged), &reason));
        EXPECT_EQ(reason, c.reason);
    }
}

// The parser sorts pieces into three lists by where they lie; this puts their links back in order
// of piece number, so a test need not know the list. The size fits the fixture's four pieces only.
// Each number from 0 to 3 occurs once, as the parser refuses repeated and out of range ones.
std::array<std::array<std::int32_t, 4>, 4> linksByPiece(const PuzzleFileContents& c) {
    std::array<std::array<std::int32_t, 4>, 4> links{};
    for (const auto* list : {&c.supportPieces, &c.mainPieces, &c.containerPieces})
        for (const SavedPiece& p : *list)
            links[std::size_t(p.index)] = p.links;
    return links;
}

// Links that play leaves behind when part of a group goes elsewhere join
// nothing: the file loads with the pieces loose, and only those links go.
TEST(PuzzleFileFormatTest, LinksThatJoinNothingAreDropped) {
    struct Case {
        const char* what;
        int line;
        const char* replacement;
        bool joinOfPieces0And1Kept;
    };
    // The fixture joins pieces 0 and 1, and each row but the third breaks that join. The counts "1
    // 2" give the support table two lines, so piece 0 lands there while piece 1 stays on the main
    // table. At x 133 piece 1 is one pixel away from 100 + 32. Rotation 2 turns its straight right
    // side towards piece 0's side 3. In the third row only piece 2's link to piece 0 goes, and the
    // join of 0 and 1 remains.
    const Case cases[] = {
        {"held on one side only", 8, "1 -3 0 0 7 0 -1 -1 -1 -1 132 60", false},
        {"between the two tables", 1, "4 2 2 1 2", false},
        {"from a piece in a container", 9, "2 4 0 5 -2 0 3 -1 0 -1 -1", true},
        {"no longer side by side", 8, "1 -3 0 0 7 0 0 -1 -1 -1 133 60", false},
        {"facing sides that no longer fit", 8, "1 -3 0 0 7 2 0 -1 -1 -1 132 60", false},
    };
    const std::array<std::int32_t, 4> none{-1, -1, -1, -1};
    const std::vector<std::string> lines = linesOf(fixtureText());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> changed = lines;
        changed[std::size_t(c.line - 1)] = c.replacement;
        const std::optional<PuzzleFileContents> contents = parsePuzzleFile(joined(changed));
        ASSERT_TRUE(contents);
        const auto links = linksByPiece(*contents);
        const bool kept = c.joinOfPieces0And1Kept;
        // A dropped join must vanish from both ends: piece 0 names piece 1 in its third link, the
        // right one, and piece 1 names piece 0 in its first, the left one.
        EXPECT_EQ(links[0], (kept ? std::array<std::int32_t, 4>{-1, -1, 1, -1} : none));
        EXPECT_EQ(links[1], (kept ? std::array<std::int32_t, 4>{0, -1, -1, -1} : none));
        EXPECT_EQ(links[2], none);
        EXPECT_EQ(links[3], none);
    }
}

// A join needs fitting codes, not neighbours in the picture nor the same
// turn: here the cut between pieces 1 and 3 uses the shape of the one
// between 0 and 1, and piece 3, turned three times, shows it beside piece 0.
TEST(PuzzleFileFormatTest, PiecesJoinedByFittingSidesStayJoined) {
    std::vector<std::string> lines = linesOf(fixtureText());
    lines[0] = "4 2 2 3 0"; // piece 3 goes to the main table
    // Three clockwise quarter turns bring the top side, -3, to the left, where it meets piece 0's
    // right side, 3. Links go by the side as shown on the table, so the join is in the first link
    // although the cut is the top one in the picture.
    lines[5] = "3 2 -3 0 0 3 0 -1 -1 -1 132 60";
    lines[6] = "0 0 0 3 -5 0 -1 -1 3 -1 100 60";
    // The bottom side becomes 3 to match piece 3's new top of -3; otherwise the check of
    // neighbours in the picture would refuse the file. The piece moves to x 200 because piece 3
    // now takes its place at 132.
    lines[7] = "1 -3 0 0 3 0 -1 -1 -1 -1 200 60";
    const std::optional<PuzzleFileContents> c = parsePuzzleFile(joined(lines));
    ASSERT_TRUE(c);
    const auto links = linksByPiece(*c);
    EXPECT_EQ(links[0], (std::array<std::int32_t, 4>{-1, -1, 3, -1}));
    EXPECT_EQ(links[3], (std::array<std::int32_t, 4>{0, -1, -1, -1}));
    // The same text coming back also shows that the pieces keep the order of their lines and lose
    // no link.
    EXPECT_EQ(formatPuzzleFile(*c), joined(lines));
}

// Straight sides join nothing, even side by side.
TEST(PuzzleFileFormatTest, ALinkBetweenStraightSidesIsDropped) {
    // Two straight sides are both 0 and so count as opposite codes; they need a rule of their own
    // to be kept from joining. Position is no obstacle here, as 164 is 132 + 32, and both pieces
    // name each other.
    std::vector<std::string> lines = linesOf(fixtureText());
    lines[0] = "4 2 2 3 0";
    lines[5] = "3 2 -7 0 0 1 1 -1 -1 -1 164 60"; // its straight bottom shown on the left
    lines[7] = "1 -3 0 0 7 0 0 -1 3 -1 132 60";  // beside piece 1's straight right side
    const std::optional<PuzzleFileContents> c = parsePuzzleFile(joined(lines));
    ASSERT_TRUE(c);
    const auto links = linksByPiece(*c);
    // Only the link to piece 3 goes; the valid join with piece 0 on the other side of the same
    // piece stays.
    EXPECT_EQ(links[1], (std::array<std::int32_t, 4>{0, -1, -1, -1}));
    EXPECT_EQ(links[3], (std::array<std::int32_t, 4>{-1, -1, -1, -1}));
}

// A 2 x 2 cut in which one shape serves every inner side, so that pieces
// that are not neighbours in the picture fit too: two of the pieces on the
// main table, one linked to the other on a side, the rest in the main
// container.
std::string twoOnTheTable(const std::string& first, const std::string& second) {
    const char* cuts[4] = {"0 0 4 4", "-4 0 0 -4", "0 -4 4 0", "-4 4 0 0"};
    const int a = first[0] - '0', b = second[0] - '0';
    std::vector<std::string> lines = {"4 2 2 2 0", "1024 768 1024 768 8", "0 1 255 65280 125 2",
                                      "-8 -4 64 64", "quadro.bmp"};
    for (const std::string& line : {first, second})
        lines.push_back(line.substr(0, 2) + cuts[line[0] - '0'] + line.substr(1));
    for (int p = 0; p < 4; ++p)
        if (p != a && p != b)
            lines.push_back(std::to_string(p) + " 0 " + cuts[p] + " 0 -1 -1 -1 -1");
    return joined(lines);
}

// What play can join the reader keeps: a join compares the codes shown on
// the facing sides, whatever the pieces' places in the picture and turns.
// Nothing else survives.
TEST(PuzzleFileFormatTest, ALinkIsKeptExactlyWhenPlayCouldHaveMadeIt) {
    struct Case {
        const char* what;
        const char* first;  // piece, turn, links left top right bottom, x, y
        const char* second; // the same, without the cut
        bool kept;
    };
    const Case cases[] = {
        {"neighbours, same turn, side by side", "0 0 -1 -1 1 -1 100 60", "1 0 0 -1 -1 -1 132 60",
         true},
        {"neighbours, same turn, a pixel too far", "0 0 -1 -1 1 -1 100 60", "1 0 0 -1 -1 -1 133 60",
         false},
        {"neighbours, same turn, a pixel out of line", "0 0 -1 -1 1 -1 100 60",
         "1 0 0 -1 -1 -1 132 61", false},
        {"neighbours, same turn, on the wrong side", "0 0 -1 -1 1 -1 100 60",
         "1 0 0 -1 -1 -1 68 60", false},
        {"neighbours, other turn, sides that fit", "0 0 -1 -1 1 -1 100 60", "1 1 0 -1 -1 -1 132 60",
         true},
        {"neighbours, other turn, tab facing tab", "0 0 -1 -1 -1 2 100 60", "2 3 -1 0 -1 -1 100 92",
         false},
        {"neighbours, other turn, straight side shown", "0 0 -1 -1 1 -1 100 60",
         "1 2 0 -1 -1 -1 132 60", false},
        {"not neighbours, same turn, side by side", "0 0 -1 -1 3 -1 100 60",
         "3 0 0 -1 -1 -1 132 60", true},
        {"not neighbours, other turn, side by side", "0 0 -1 -1 -1 3 100 60",
         "3 1 -1 0 -1 -1 100 92", true},
        {"not neighbours, other turn, a pixel too far", "0 0 -1 -1 -1 3 100 60",
         "3 1 -1 0 -1 -1 100 93", false},
        {"not neighbours, other turn, far apart", "0 0 -1 -1 -1 3 100 60", "3 1 -1 0 -1 -1 400 300",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PuzzleFileContents> contents =
            parsePuzzleFile(twoOnTheTable(c.first, c.second));
        ASSERT_TRUE(contents);
        const auto& pieces = contents->mainPieces;
        ASSERT_EQ(pieces.size(), 2u);
        const auto linked = [](const SavedPiece& p) {
            return p.links != std::array<std::int32_t, 4>{-1, -1, -1, -1};
        };
        EXPECT_EQ(linked(pieces[0]), c.kept);
        EXPECT_EQ(linked(pieces[1]), c.kept);
    }
}

// The joined pair of the main table lies beyond its right and bottom edges.
TEST(PuzzleFileFormatTest, ATableTooSmallForItsPiecesGrowsAndNothingMoves) {
    const std::string text = fixtureText("tavolo_stretto.pzl");
    const std::optional<PuzzleFileContents> c = parsePuzzleFile(text);
    ASSERT_TRUE(c);
    EXPECT_EQ(std::pair(c->mainExtentWidth, c->mainExtentHeight), std::pair(180, 108));
    EXPECT_EQ(std::pair(c->supportExtentWidth, c->supportExtentHeight), std::pair(1024, 768));
    std::vector<std::string> lines = linesOf(text);
    lines[1] = "180 108 1024 768 8";
    EXPECT_EQ(formatPuzzleFile(*c), joined(lines)); // pieces, links and all
}

// A pair joined beyond the left and top edges of the main table.
TEST(PuzzleFileFormatTest, PiecesBeyondTheTablesOriginMoveInWithTheirWholeTable) {
    std::vector<std::string> lines = linesOf(fixtureText());
    lines[6] = "0 0 0 3 -5 0 -1 -1 1 -1 -4 -2";
    lines[7] = "1 -3 0 0 7 0 0 -1 -1 -1 28 -2";
    const std::optional<PuzzleFileContents> c = parsePuzzleFile(joined(lines));
    ASSERT_TRUE(c);
    lines[1] = "1028 770 1024 768 8";
    lines[6] = "0 0 0 3 -5 0 -1 -1 1 -1 0 0";
    lines[7] = "1 -3 0 0 7 0 0 -1 -1 -1 32 0";
    EXPECT_EQ(formatPuzzleFile(*c), joined(lines));
}

// An editor that trims trailing blank lines takes the last, empty notes.
TEST(PuzzleFileFormatTest, MissingNoteLinesAtTheEndAreEmptyNotes) {
    std::vector<std::string> lines = linesOf(fixtureText());
    // Nine lines come before the notes, so twelve keep the first three notes. Missing note lines
    // are accepted, while a missing piece line is refused.
    lines.resize(12);
    std::string text = joined(lines);
    text.resize(text.size() - 2); // and the last line end
    const std::optional<PuzzleFileContents> c = parsePuzzleFile(text);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->notes[0], "Bordo al 100%");
    EXPECT_EQ(c->notes[2], "Angoli è qui");
    for (std::size_t k = 3; k < c->notes.size(); ++k)
        EXPECT_EQ(c->notes[k], "");
    // Formatting writes the empty notes out again, so the trimmed file regains its full number of
    // lines.
    EXPECT_EQ(formatPuzzleFile(*c), fixtureText());
}

// Other control characters go, as they do from the player's typing.
TEST(PuzzleFileFormatTest, ALineBreakOrATabInANoteIsWrittenAsABlank) {
    std::optional<PuzzleFileContents> c = parsePuzzleFile(fixtureText());
    ASSERT_TRUE(c);
    c->notes[1] = "due\r\nrighe\nqui\te\x01l\xC3\xA0\x7f";
    const std::optional<PuzzleFileContents> back = parsePuzzleFile(formatPuzzleFile(*c));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->notes[1], "due  righe qui el\xC3\xA0");
    EXPECT_EQ(back->notes[2], "Angoli è qui");
}

// A carriage return inside a note line is read as the writer would write it.
TEST(PuzzleFileFormatTest, ACarriageReturnInsideANoteLineIsReadAsABlank) {
    std::vector<std::string> lines = linesOf(fixtureText());
    lines[10] = "a capo\rqui";
    const std::optional<PuzzleFileContents> c = parsePuzzleFile(joined(lines));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->notes[1], "a capo qui");
    EXPECT_EQ(parsePuzzleFile(formatPuzzleFile(*c)), c);
}

} // namespace
} // namespace tasselio
