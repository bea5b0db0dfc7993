// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Whole journeys through the program, as a player makes them: a picture cut
// into a puzzle by the wizard, the pieces dealt, sorted, searched, turned and
// put together with the mouse, the puzzle saved, reopened and left.
#include "ProgramFixture.h"

#include "ModalDriver.h"
#include "containers/TForm12.h"
#include "containers/TForm5.h"
#include "create/TAutocomposizione.h"
#include "platform/raster/BmpWriter.h"
#include "support/BitmapCompare.h"
#include "support/PictureFiles.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm14.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tasselio {
namespace {

QString soundPath(const char* name) {
    return QString("/opt/tasselio/") + name;
}

// What a saved puzzle must bring back: every piece's shape, turn, links and
// place, the tables' stacking order with each piece's position on its table,
// the containers' pieces and notes and the join count.
struct PuzzleState {
    struct Piece {
        std::array<std::int8_t, 4> edges;
        std::uint8_t rotation;
        std::array<std::int16_t, 4> links;
        std::uint8_t place;
        bool operator==(const Piece&) const = default;
    };
    std::vector<Piece> pieces;
    std::vector<std::array<int, 3>> mainTable, supportTable; // index, x, y bottom to top
    std::vector<std::vector<std::int32_t>> containerPieces;  // sorted
    std::vector<std::string> notes;
    std::vector<std::int32_t> containersInUse;
    std::int32_t joinedCount;
    bool operator==(const PuzzleState&) const = default;
};

std::ostream& operator<<(std::ostream& os, const PuzzleState& s) {
    for (std::size_t p = 0; p < s.pieces.size(); ++p) {
        const PuzzleState::Piece& r = s.pieces[p];
        os << "\n piece " << p << " place " << int(r.place) << " rotation " << int(r.rotation)
           << " edges";
        for (auto e : r.edges)
            os << ' ' << int(e);
        os << " links";
        for (auto l : r.links)
            os << ' ' << l;
    }
    for (const auto* table : {&s.mainTable, &s.supportTable}) {
        os << "\n table";
        for (const auto& e : *table)
            os << " " << e[0] << "@" << e[1] << "," << e[2];
    }
    for (std::size_t k = 0; k < s.containerPieces.size(); ++k) {
        os << "\n container " << k << " '" << s.notes[k] << "':";
        for (auto p : s.containerPieces[k])
            os << ' ' << p;
    }
    os << "\n in use:";
    for (auto k : s.containersInUse)
        os << ' ' << k;
    return os << "\n joined " << s.joinedCount;
}

class JourneyTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        startShown();
        placeMainWindowAndStrip();
    }
    // A fresh run of the program, laid out as at the start of the test.
    void restart() {
        program.reset();
        startShown();
        placeMainWindowAndStrip();
    }
    // "Tutti i pezzi" from the container manager's export menu onto a table.
    void exportAllTo(QAction* table) {
        chooseFromMenu(manager().ToolButton11, {manager().Tuttiipezzi1->menuAction(), table});
    }

    static Colour pictureColour(int x, int y) {
        return rgb(std::uint8_t(x), std::uint8_t(y), std::uint8_t(x + y));
    }
    // A picture of w x h pixels, each pixel its own colour.
    QString writePicture(const char* name, int w, int h) {
        Bitmap picture(w, h, PixelFormat::Bits24);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.setPixel(x, y, pictureColour(x, y));
        const QString path = workDir.filePath(name);
        EXPECT_TRUE(writeBmpFile(path.toStdString(), picture));
        return path;
    }

    // "Nuovo Puzzle" on the tool bar, the picture opened in the wizard at the
    // piece size it offers, and Ok.
    void newPuzzleFrom(const QString& picture) {
        whenModal<TAutocomposizione>([this, picture](TAutocomposizione& wizard) {
            dialogs.expectOpenFile(picture);
            QTest::mouseClick(wizard.Apri, Qt::LeftButton);
            QTest::mouseClick(wizard.Ok, Qt::LeftButton);
        });
        QTest::mouseClick(form1().ToolButton3, Qt::LeftButton);
        dialogs.verifyDone();
    }

    // Opens the drop-down of button and clicks the items of path in turn,
    // each in the menu the previous one opened.
    void chooseFromMenu(QToolButton* button, std::vector<QAction*> path) {
        auto chosen = std::make_shared<bool>(false);
        auto* timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, timer,
                         [timer, path, chosen, step = std::size_t(0), tries = 0]() mutable {
                             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                             const bool ready = menu && menu->actions().contains(path[step]);
                             if (!ready && ++tries < 1000) return;
                             if (ready) {
                                 tries = 0;
                                 const QPoint at = menu->actionGeometry(path[step]).center();
                                 QTest::mouseMove(menu, at);
                                 QTest::mouseClick(menu, Qt::LeftButton, {}, at);
                                 if (++step < path.size()) return;
                                 *chosen = true;
                             } else if (menu) {
                                 menu->close(); // never left open for the next test
                             }
                             timer->stop();
                             timer->deleteLater();
                         });
        timer->start(0);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([chosen] { return *chosen; }))
            << "menu of " << button->objectName().toStdString();
    }

    // The user brings a window to the front by clicking into it.
    void activate(QWidget& window) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Mouse on a table's client area.
    void press(TableWindow& table, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers keys = {}) {
        QTest::mousePress(table.viewport(), button, keys, at);
    }
    void release(TableWindow& table, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers keys = {}) {
        QTest::mouseRelease(table.viewport(), button, keys, at);
    }
    void moveHolding(TableWindow& table, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(table.viewport()->mapToGlobal(at)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table.viewport(), &move);
    }
    void click(TableWindow& table, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers keys = {}) {
        press(table, at, button, keys);
        release(table, at, button, keys);
    }
    // A click, then the double-click that takes the second press's place.
    void doubleClick(QWidget* widget, QPoint at) {
        QTest::mousePress(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at),
                          QPointF(widget->mapToGlobal(at)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &twice);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }

    // A point of p's body that no other body on the table covers and that
    // lies in view; none when every such point is hidden.
    std::optional<QPoint> grabPoint(TableWindow& table, std::int32_t p) {
        const std::int32_t u = model().sizeUnit;
        const PieceRecord& r = model().pieces[p];
        const QRect view = table.viewport()->rect();
        for (int dy = 2; dy < 4 * u - 1; dy += 3)
            for (int dx = 2; dx < 4 * u - 1; dx += 3) {
                const QPoint at(r.x + u + dx, r.y + u + dy);
                if (!view.contains(at)) continue;
                bool covered = false;
                for (PieceIndex q : table.tablePieces.values) {
                    const PieceRecord& o = model().pieces[q];
                    if (q != p && o.x + u < at.x() && at.x() < o.x + 5 * u && o.y + u < at.y() &&
                        at.y() < o.y + 5 * u)
                        covered = true;
                }
                if (!covered) return at;
            }
        return std::nullopt;
    }
    // Drags p by a free point of its body so that its box ends at (x, y).
    bool dragPieceTo(TableWindow& table, std::int32_t p, int x, int y) {
        const std::optional<QPoint> at = grabPoint(table, p);
        if (!at) return false;
        const QPoint shift(x - model().pieces[p].x, y - model().pieces[p].y);
        press(table, *at);
        moveHolding(table, *at + shift / 2);
        moveHolding(table, *at + shift);
        release(table, *at + shift);
        return true;
    }
    // The pieces' view coordinates follow a scroll at the table's next
    // paint, which a busy machine may deliver later than the key.
    void scrollTo(TableWindow& table, Qt::Key key) {
        QTest::keyClick(table.horizontalScrollBar(), key);
        QTest::keyClick(table.verticalScrollBar(), key);
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return table.lastScrollX == table.horizontalPosition() &&
                   table.lastScrollY == table.verticalPosition();
        }));
    }
    // Every piece of the table dragged into its own spot of a row at y in
    // view, the table back at its origin; pieces out of view are reached by
    // scrolling to the far corner first.
    void parkPieces(TableWindow& table, const std::vector<std::int32_t>& pieces, int y) {
        std::vector<std::int32_t> left = pieces;
        for (int round = 0; round < 4 && !left.empty(); ++round) {
            std::vector<std::int32_t> hidden;
            for (std::size_t i = 0; i < left.size(); ++i) {
                const std::int32_t p = left[i];
                const int spot = int(std::find(pieces.begin(), pieces.end(), p) - pieces.begin());
                const int x = 30 + 120 * spot;
                if (dragPieceTo(table, p, x, y)) continue;
                scrollTo(table, Qt::Key_End);
                const bool moved = dragPieceTo(table, p, x - table.horizontalPosition(),
                                               y - table.verticalPosition());
                scrollTo(table, Qt::Key_Home);
                if (!moved) hidden.push_back(p);
            }
            left = hidden;
        }
        ASSERT_TRUE(left.empty()) << "a piece could not be reached";
    }
    // Right clicks on the middle of p's body until it stands upright.
    void turnUpright(TableWindow& table, std::int32_t p) {
        const std::int32_t u = model().sizeUnit;
        for (int turns = 0; turns < 4 && model().pieces[p].rotation != 0; ++turns)
            click(table, {model().pieces[p].x + 3 * u, model().pieces[p].y + 3 * u},
                  Qt::RightButton);
        ASSERT_EQ(model().pieces[p].rotation, 0) << "piece " << p;
    }

    // What the table shows after the user's moves is what a full paint shows.
    void expectCanvasAsRepainted(TableWindow& table) {
        const auto pixels = [&table] {
            std::vector<Colour> all;
            for (std::int32_t y = 0; y < table.canvas.height(); ++y)
                for (std::int32_t x = 0; x < table.canvas.width(); ++x)
                    all.push_back(table.canvas.pixel(x, y));
            return all;
        };
        const std::vector<Colour> shown = pixels();
        table.repaintTable();
        QApplication::processEvents();
        EXPECT_TRUE(shown == pixels()) << table.objectName().toStdString();
    }

    // A point of the table in view that no piece's box covers.
    QPoint emptySpot(TableWindow& table) {
        const std::int32_t box = model().sizeUnit6;
        for (int y = 5; y < table.viewport()->height(); y += 10)
            for (int x = 5; x < table.viewport()->width(); x += 10) {
                bool free = true;
                for (PieceIndex q : table.tablePieces.values)
                    if (QRect(piece(q).x, piece(q).y, box, box).contains(x, y)) free = false;
                if (free) return {x, y};
            }
        ADD_FAILURE() << "no empty spot on " << table.objectName().toStdString();
        return {};
    }
    // The user clicks into the table's window and on its empty part, which
    // readies it for the presses that follow.
    void takeUp(TableWindow& table) {
        activate(table);
        click(table, emptySpot(table));
    }
    // Chooses the entry of a selector with the arrow keys.
    void chooseEntry(QComboBox* box, const QString& text) {
        const int wanted = box->findText(text);
        ASSERT_GE(wanted, 0) << text.toStdString();
        while (box->currentIndex() < wanted)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > wanted)
            QTest::keyClick(box, Qt::Key_Up);
    }
    std::int32_t shownPiece() {
        const Container& c = manager().containers[manager().currentContainer];
        return c.count == 0 ? -1 : c.browseOrder[std::size_t(c.cursor)];
    }

    PuzzleState state() {
        PuzzleState s;
        for (std::int32_t p = 0; p < model().total; ++p) {
            const PieceRecord& r = piece(p);
            s.pieces.push_back({r.edges, r.rotation, r.links, r.place});
        }
        for (auto [table, list] :
             {std::pair<TableWindow*, std::vector<std::array<int, 3>>*>{&mainTable(), &s.mainTable},
              {&supportTable(), &s.supportTable}})
            for (PieceIndex p : table->tablePieces.values)
                list->push_back({p, piece(p).x + table->horizontalPosition(),
                                 piece(p).y + table->verticalPosition()});
        for (const Container& c : manager().containers) {
            std::vector<std::int32_t> members(c.members.values.begin(), c.members.values.end());
            std::sort(members.begin(), members.end());
            s.containerPieces.push_back(members);
            s.notes.push_back(c.note);
        }
        for (std::int32_t k = 0; k < containerCount; ++k)
            if (manager().containers[std::size_t(k)].inUse) s.containersInUse.push_back(k);
        s.joinedCount = model().joinedCount;
        return s;
    }

    // Drops p a little off the place where it fits in a puzzle laid out
    // from origin; it must snap into that place.
    void fitIn(std::int32_t p, QPoint origin) { fitIn(mainTable(), p, origin); }
    void fitIn(TableWindow& table, std::int32_t p, QPoint origin) {
        const std::int32_t u = model().sizeUnit;
        const QPoint fits = origin + QPoint(p % model().nx, p / model().nx) * 4 * u;
        ASSERT_TRUE(dragPieceTo(table, p, fits.x() + u - 2, fits.y() - u + 3));
        EXPECT_EQ(QPoint(piece(p).x, piece(p).y), fits) << p;
    }
    // The whole table made ready and every piece parked upright in view.
    void layOutUpright(TableWindow& table) {
        takeUp(table);
        parkPieces(table, allPieces(), 330);
        for (std::int32_t p : allPieces())
            turnUpright(table, p);
    }

    std::vector<std::int32_t> allPieces() {
        std::vector<std::int32_t> pieces;
        for (std::int32_t p = 0; p < model().total; ++p)
            pieces.push_back(p);
        return pieces;
    }
    TForm2& mainTable() { return *app().form2; }
    TForm3& supportTable() { return *app().form3; }
    TForm5& manager() { return *app().form5; }
    PieceRecord& piece(std::int32_t p) { return model().pieces[p]; }
};

TEST_F(JourneyTest, APictureBecomesAPuzzleThatIsPutTogetherWithTheMouse) {
    newPuzzleFrom(writePicture("mare.bmp", 180, 120)); // 3 x 2 pieces of 60
    ASSERT_EQ(model().total, 6);
    ASSERT_TRUE(manager().isVisible());
    EXPECT_EQ(manager().Edit1->text(), "Contiene 6 pezzi");
    EXPECT_FALSE(manager().Image1->pixmap().isNull()); // a piece is shown

    exportAllTo(manager().Sultavolo3);
    EXPECT_EQ(sound.played, std::vector<QString>{soundPath("contenitore.wav")});
    EXPECT_EQ(manager().Edit1->text(), "Contenitore vuoto");
    EXPECT_TRUE(manager().Image1->pixmap().isNull());
    EXPECT_EQ(mainTable().windowTitle(), "Puzzle: 6 pezzi (3 X 2) - Tavolo: contiene 6 pezzi");
    for (std::int32_t p : allPieces())
        EXPECT_EQ(piece(p).place, placeMainTable) << p;

    takeUp(mainTable());
    parkPieces(mainTable(), allPieces(), 330);
    sound.played.clear();
    for (std::int32_t p : allPieces()) {
        EXPECT_EQ(piece(p).links, (std::array<std::int16_t, 4>{-1, -1, -1, -1})) << p;
        turnUpright(mainTable(), p);
    }
    for (const QString& played : sound.played)
        EXPECT_EQ(played, soundPath("gira.wav"));
    EXPECT_EQ(model().joinedCount, 1);

    // Each piece dropped a little off the place where it fits snaps into it.
    const std::int32_t u = model().sizeUnit;
    const QPoint origin(60, 60);
    ASSERT_TRUE(dragPieceTo(mainTable(), 0, origin.x(), origin.y()));
    sound.played.clear();
    for (std::int32_t p = 1; p < 6; ++p) {
        if (p == 5) ticks.advance(125 * 1000);
        fitIn(p, origin);
        EXPECT_EQ(model().joinedCount, p + 1);
        EXPECT_EQ(sound.played.back(), soundPath("attacca.wav"));
        EXPECT_EQ(app().form14->isVisible(), p == 5) << p;
    }
    for (std::int32_t p : allPieces()) {
        const std::int32_t column = p % 3, row = p / 3;
        const std::array<std::int16_t, 4> links{
            std::int16_t(column > 0 ? p - 1 : -1), std::int16_t(row > 0 ? p - 3 : -1),
            std::int16_t(column < 2 ? p + 1 : -1), std::int16_t(row < 1 ? p + 3 : -1)};
        EXPECT_EQ(piece(p).links, links) << p;
    }
    expectCanvasAsRepainted(mainTable());
    // The assembled pieces show the whole picture, seamlessly.
    int wrong = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 180; ++x)
            wrong += mainTable().canvas.pixel(origin.x() + u + x, origin.y() + u + y) !=
                     pictureColour(x, y);
    EXPECT_EQ(wrong, 0);

    // The congratulations, with the time played, and the completion sound a
    // moment later.
    TForm14& done = *app().form14;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&done));
    EXPECT_EQ(done.Label1->text(), "Complimenti! Hai terminato il puzzle in soli");
    EXPECT_EQ(done.Label2->text(), "02.05  minuti");
    ASSERT_TRUE(done.Timer1->isActive());
    done.Timer1Timer();
    EXPECT_EQ(sound.played.back(), soundPath("puzzlefinito.wav"));
    QTest::mouseClick(done.Button1, Qt::LeftButton);
    EXPECT_FALSE(done.isVisible());
}

// Pieces dealt out of the container manager onto both tables, turned, moved
// between the tables, sorted into a new container and found by the search;
// the puzzle saved under a name and opened again comes back as it was.
TEST_F(JourneyTest, SortedAndSearchedPiecesComeBackFromTheSavedFile) {
    newPuzzleFrom(writePicture("bosco.bmp", 240, 180)); // 4 x 3 pieces of 60
    ASSERT_EQ(model().total, 12);
    const std::int32_t u = model().sizeUnit;

    // The border goes onto the support table; the two inner pieces stay.
    chooseFromMenu(manager().ToolButton11,
                   {manager().Ipezzidelbordo1->menuAction(), manager().Sultavolodappoggio2});
    EXPECT_EQ(supportTable().tablePieceCount, 10);
    EXPECT_EQ(manager().Edit1->text(), "Contiene 2 pezzi");
    for (std::int32_t p : allPieces())
        EXPECT_EQ(piece(p).place, p == 5 || p == 6 ? placeMainContainer : placeSupportTable) << p;

    // The shown inner piece turned upright in the view, selected with Shift
    // and dealt onto the main table with a double-click.
    const std::int32_t inner = shownPiece();
    const std::int32_t other = inner == 5 ? 6 : 5;
    while (piece(inner).rotation != 0)
        QTest::mouseClick(manager().ToolButton3, Qt::LeftButton);
    QTest::mouseClick(manager().Image1, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(piece(inner).selected, 1);
    activate(mainTable());
    doubleClick(mainTable().viewport(), {300, 300});
    EXPECT_EQ(piece(inner).place, placeMainTable);
    EXPECT_EQ(piece(inner).x, 300 - 3 * u);
    EXPECT_EQ(piece(inner).y, 300 - 3 * u);
    EXPECT_EQ(manager().Edit1->text(), "Contiene 1 pezzo");
    EXPECT_EQ(shownPiece(), other);

    // Its upper neighbour fetched from the support table: turned upright
    // there, Shift-clicked, and double-clicked over to the main table a
    // little off its place, where it snaps in.
    const std::int32_t above = inner - 4;
    takeUp(supportTable());
    parkPieces(supportTable(), {above}, 330);
    turnUpright(supportTable(), above);
    const QPoint grip = *grabPoint(supportTable(), above);
    const QPoint gripOffset = grip - QPoint(piece(above).x, piece(above).y);
    click(supportTable(), grip, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(supportTable().selectedCount, 1);
    activate(mainTable());
    sound.played.clear();
    const QPoint fits(piece(inner).x, piece(inner).y - 4 * u);
    doubleClick(mainTable().viewport(), fits + gripOffset + QPoint(2 * u - 1, -u));
    EXPECT_EQ(sound.played, std::vector<QString>{soundPath("attacca.wav")});
    EXPECT_EQ(piece(above).place, placeMainTable);
    EXPECT_EQ(piece(above).x, fits.x());
    EXPECT_EQ(piece(above).y, fits.y());
    EXPECT_EQ(piece(above).links[sideBottom], inner);
    EXPECT_EQ(piece(inner).links[sideTop], above);
    EXPECT_EQ(model().joinedCount, 2);
    EXPECT_EQ(supportTable().windowTitle(),
              "Puzzle: 12 pezzi (4 X 3) - Tavolo d'appoggio: contiene 9 pezzi");
    EXPECT_EQ(mainTable().windowTitle(), "Puzzle: 12 pezzi (4 X 3) - Tavolo: contiene 2 pezzi");

    // The pair turned clockwise about the inner piece with a right click:
    // the upper piece swings round to its right, the links turn along.
    activate(mainTable());
    sound.played.clear();
    click(mainTable(), {piece(inner).x + 3 * u, piece(inner).y + 3 * u}, Qt::RightButton);
    EXPECT_EQ(sound.played, std::vector<QString>{soundPath("sposta.wav")});
    EXPECT_EQ(piece(above).x, piece(inner).x + 4 * u);
    EXPECT_EQ(piece(above).y, piece(inner).y);
    EXPECT_EQ(piece(inner).rotation, 1);
    EXPECT_EQ(piece(above).rotation, 1);
    EXPECT_EQ(piece(inner).links, (std::array<std::int16_t, 4>{-1, -1, std::int16_t(above), -1}));
    EXPECT_EQ(piece(above).links, (std::array<std::int16_t, 4>{std::int16_t(inner), -1, -1, -1}));

    // A new container with a note; the other inner piece, selected in the
    // main container, gathered into it by a double-click on the view.
    activate(manager());
    QTest::mouseClick(manager().ToolButton13, Qt::LeftButton);
    EXPECT_EQ(manager().currentContainer, 1);
    QTest::keyClicks(manager().Memo1, "Pezzi del 30%");
    chooseEntry(manager().ComboBox1, "Contenitore principale");
    QTest::mouseClick(manager().Image1, Qt::LeftButton, Qt::ShiftModifier);
    chooseEntry(manager().ComboBox1, QString::fromUtf8("1° contenitore"));
    doubleClick(manager().Image1, {50, 50});
    EXPECT_EQ(piece(other).place, 3);
    EXPECT_EQ(piece(other).selected, 0);
    EXPECT_EQ(manager().Edit1->text(), "Contiene 1 pezzo");
    EXPECT_EQ(manager().containers[0].count, 0);

    // The search tool picks the inner piece; its own right side, turned to
    // the bottom on screen, is sought and the pieces that fit it are
    // gathered into the new container.
    const std::int32_t sought = -piece(inner).edges[sideRight];
    std::vector<std::int32_t> expectedFound;
    for (std::int32_t p : allPieces()) {
        const auto& e = piece(p).edges;
        const bool loose = piece(p).links == std::array<std::int16_t, 4>{-1, -1, -1, -1};
        if (p != inner && loose && std::find(e.begin(), e.end(), sought) != e.end())
            expectedFound.push_back(p);
    }
    ASSERT_FALSE(expectedFound.empty());
    QTest::mouseClick(form1().ToolButton18, Qt::LeftButton);
    activate(mainTable());
    const QPoint middle(piece(inner).x + 3 * u, piece(inner).y + 3 * u);
    bool searched = false;
    whenModal<TForm12>([&](TForm12& search) {
        QTest::mouseClick(search.ToolButton1, Qt::LeftButton);
        ASSERT_TRUE(search.ToolButton4->isEnabled());
        QTest::mouseClick(search.ToolButton4, Qt::LeftButton);
        QWidget* image = reinterpret_cast<QWidget*>(search.Image1);
        const QPoint bottomSide(image->width() / 2, image->height() - 3);
        QTest::mouseMove(image, bottomSide);
        QTest::mouseClick(image, Qt::LeftButton, {}, bottomSide);
        EXPECT_EQ(search.sideCode, sought);
        chooseEntry(search.ComboBox1, QString::fromUtf8("1° contenitore"));
        dialogs.expectMessage(
            "Tasselio",
            QString::fromUtf8(
                "Il contenitore selezionato non è vuoto! Inserire i puzzle ugualmente?"),
            MessageIcon::Information, MessageButtons::YesNo, Answer::Yes);
        dialogs.expectMessage(
            "Tasselio",
            expectedFound.size() == 1
                ? QString("E' stato trovato un solo pezzo!")
                : QString("Sono stati trovati %1 pezzi!").arg(expectedFound.size()),
            MessageIcon::Information, MessageButtons::Ok);
        QTest::mouseClick(search.BitBtn1, Qt::LeftButton);
        searched = true;
    });
    click(mainTable(), middle);
    dialogs.verifyDone();
    ASSERT_TRUE(searched);
    EXPECT_EQ(app().form12, nullptr);
    EXPECT_TRUE(manager().isVisible());
    for (std::int32_t p : expectedFound) {
        EXPECT_EQ(piece(p).place, 3) << p;
        EXPECT_EQ(piece(p).selected, 0) << p;
    }
    const bool otherFound =
        std::find(expectedFound.begin(), expectedFound.end(), other) != expectedFound.end();
    EXPECT_EQ(manager().containers[1].count,
              std::int16_t(expectedFound.size() + (otherFound ? 0 : 1)));
    EXPECT_EQ(supportTable().tablePieceCount, std::int16_t(12 - 2 - manager().containers[1].count));

    // Saved under a name from the File menu, with the support table
    // scrolled away from its origin, then opened again.
    scrollTo(supportTable(), Qt::Key_End);
    ASSERT_GT(supportTable().verticalPosition(), 0);
    const PuzzleState before = state();
    const QString path = workDir.filePath("bosco.pzl");
    dialogs.expectSaveFile(path);
    QToolButton* fileMenu = form1().findChild<QToolButton*>("ToolBar1_File1");
    ASSERT_TRUE(fileMenu);
    chooseFromMenu(fileMenu, {form1().Salvacome1});
    dialogs.verifyDone();
    EXPECT_EQ(model().modified, 0);

    dialogs.expectOpenFile(path);
    QTest::mouseClick(form1().ToolButton10, Qt::LeftButton);
    dialogs.verifyDone();
    ASSERT_EQ(model().pictureLoaded, 1);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(manager().ComboBox1->currentText(), "Contenitore principale");
    EXPECT_EQ(manager().ComboBox1->count(), 2);
    EXPECT_EQ(supportTable().verticalPosition(), 0);
    expectCanvasAsRepainted(mainTable());
}

// Loose pieces caught in the net move together with a double-click, go back
// into the container from its view, and the rest, all selected from the main
// window's menu, cross over to the support table.
TEST_F(JourneyTest, SelectedPiecesMoveTogetherIntoAContainerAndOverToTheOtherTable) {
    newPuzzleFrom(writePicture("prato.bmp", 180, 120));
    exportAllTo(manager().Sultavolo3);
    takeUp(mainTable());
    parkPieces(mainTable(), allPieces(), 330); // piece i at (30 + 120 i, 330)
    const std::int32_t u = model().sizeUnit;

    // The net drawn round the first three pieces.
    QTest::mouseClick(form1().ToolButton13, Qt::LeftButton);
    EXPECT_EQ(model().lassoToolState, 1);
    press(mainTable(), {10, 310});
    moveHolding(mainTable(), {200, 400});
    moveHolding(mainTable(), {380, 440});
    release(mainTable(), {380, 440});
    EXPECT_EQ(model().lassoToolState, 0);
    EXPECT_EQ(mainTable().selectedCount, 3);
    for (std::int32_t p : allPieces())
        EXPECT_EQ(piece(p).selected, p < 3 ? 1 : 0) << p;

    // A double-click puts the net's corner, one unit in, at the pointer.
    sound.played.clear();
    const QPoint pointer(100, 600);
    const QPoint shift = pointer - QPoint(10 + u, 310 + u);
    doubleClick(mainTable().viewport(), pointer);
    EXPECT_EQ(sound.played, std::vector<QString>{soundPath("sposta.wav")});
    EXPECT_EQ(mainTable().selectedCount, 0);
    for (std::int32_t p : allPieces()) {
        const QPoint parked(30 + 120 * p, 330);
        const QPoint expected = p < 3 ? parked + shift : parked;
        EXPECT_EQ(QPoint(piece(p).x, piece(p).y), expected) << p;
        EXPECT_EQ(piece(p).selected, 0) << p;
    }
    expectCanvasAsRepainted(mainTable());

    // Two of them Shift-clicked and taken into the container by a
    // double-click on its view.
    for (std::int32_t p : {0, 2})
        click(mainTable(), *grabPoint(mainTable(), p), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(mainTable().selectedCount, 2);
    activate(manager());
    sound.played.clear();
    doubleClick(manager().Image1, {50, 50});
    EXPECT_EQ(sound.played, std::vector<QString>{soundPath("contenitore.wav")});
    EXPECT_EQ(piece(0).place, placeMainContainer);
    EXPECT_EQ(piece(2).place, placeMainContainer);
    EXPECT_EQ(manager().Edit1->text(), "Contiene 2 pezzi");
    EXPECT_EQ(mainTable().windowTitle(), "Puzzle: 6 pezzi (3 X 2) - Tavolo: contiene 4 pezzi");
    expectCanvasAsRepainted(mainTable());

    // The four left, all selected through the Sel menu, cross over to the
    // support table with a double-click there: the corner of the box round
    // them comes to the pointer.
    std::vector<QPoint> before;
    QPoint corner(10000, 10000);
    for (std::int32_t p : {1, 3, 4, 5}) {
        before.push_back({piece(p).x, piece(p).y});
        corner = {std::min(corner.x(), piece(p).x), std::min(corner.y(), piece(p).y)};
    }
    activate(mainTable());
    chooseFromMenu(form1().ToolButton21, {form1().Selezionatuttiipezzi1});
    EXPECT_EQ(mainTable().selectedCount, 4);
    QToolButton* showMenu = form1().findChild<QToolButton*>("ToolBar1_VisualizzaTavolo1");
    ASSERT_TRUE(showMenu);
    chooseFromMenu(showMenu, {form1().Tavololavoro1});
    activate(supportTable());
    const QPoint there = emptySpot(supportTable()) + QPoint(40, 40);
    sound.played.clear();
    doubleClick(supportTable().viewport(), there);
    EXPECT_EQ(sound.played, std::vector<QString>{soundPath("sposta.wav")});
    EXPECT_EQ(mainTable().tablePieceCount, 0);
    EXPECT_EQ(mainTable().windowTitle(), "Puzzle: 6 pezzi (3 X 2) - Tavolo: vuoto");
    EXPECT_EQ(supportTable().windowTitle(),
              "Puzzle: 6 pezzi (3 X 2) - Tavolo d'appoggio: contiene 4 pezzi");
    const QPoint moved = there - corner;
    int i = 0;
    for (std::int32_t p : {1, 3, 4, 5}) {
        EXPECT_EQ(piece(p).place, placeSupportTable) << p;
        EXPECT_EQ(QPoint(piece(p).x, piece(p).y), before[std::size_t(i++)] + moved) << p;
    }
    expectCanvasAsRepainted(supportTable());
}

// A puzzle half done is saved and opened again; finishing it then counts the
// time played before the save too.
TEST_F(JourneyTest, AReopenedPuzzleIsFinishedWithTheTimeCountedOn) {
    newPuzzleFrom(writePicture("neve.bmp", 180, 120));
    exportAllTo(manager().Sultavolo3);
    layOutUpright(mainTable());
    const QPoint origin(60, 60);
    ASSERT_TRUE(dragPieceTo(mainTable(), 0, origin.x(), origin.y()));
    for (std::int32_t p : {1, 2})
        fitIn(p, origin);
    ASSERT_EQ(model().joinedCount, 3);
    ticks.advance(100 * 1000);
    app().form8->Timer1Timer(); // the status strip's clock ticks

    const QString path = workDir.filePath("neve.pzl");
    dialogs.expectSaveFile(path);
    QTest::mouseClick(form1().ToolButton11, Qt::LeftButton);
    dialogs.verifyDone();
    const PuzzleState saved = state();

    ticks.advance(3600 * 1000); // time away from the puzzle does not count
    dialogs.expectOpenFile(path);
    QToolButton* fileMenu = form1().findChild<QToolButton*>("ToolBar1_File1");
    ASSERT_TRUE(fileMenu);
    chooseFromMenu(fileMenu, {form1().ApriPuzzle2});
    dialogs.verifyDone();
    ASSERT_EQ(model().pictureLoaded, 1);
    EXPECT_EQ(state(), saved);

    takeUp(mainTable());
    for (std::int32_t p : {3, 4, 5}) {
        if (p == 5) ticks.advance(25 * 1000);
        fitIn(p, origin);
        EXPECT_EQ(app().form14->isVisible(), p == 5) << p;
    }
    EXPECT_EQ(model().joinedCount, 6);
    TForm14& done = *app().form14;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&done));
    EXPECT_EQ(done.Label2->text(), "02.05  minuti");
    EXPECT_EQ(done.Label1->text(), "Complimenti! Hai terminato il puzzle in soli");
}

// Put together on the support table the puzzle is not yet finished: the
// group, Shift-clicked, crosses to the main table whole, and the
// congratulations come with a join made there.
TEST_F(JourneyTest, APuzzleDoneOnTheSupportTableIsFinishedOnTheMainTable) {
    newPuzzleFrom(writePicture("cielo.bmp", 180, 120));
    exportAllTo(manager().Sultavolodappoggio3);
    layOutUpright(supportTable());
    const QPoint origin(60, 60);
    ASSERT_TRUE(dragPieceTo(supportTable(), 0, origin.x(), origin.y()));
    for (std::int32_t p = 1; p < 6; ++p)
        fitIn(supportTable(), p, origin);
    EXPECT_EQ(model().joinedCount, 6);
    EXPECT_FALSE(app().form14->isVisible());

    click(supportTable(), *grabPoint(supportTable(), 4), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(model().groupSelectionActive, 1);
    EXPECT_EQ(supportTable().selectedCount, 6);
    EXPECT_FALSE(form1().ToolButton13->isEnabled());
    EXPECT_FALSE(form1().ToolButton18->isEnabled());

    activate(mainTable());
    const QPoint pointer = emptySpot(mainTable()) + QPoint(200, 200);
    doubleClick(mainTable().viewport(), pointer);
    EXPECT_EQ(supportTable().tablePieceCount, 0);
    EXPECT_EQ(mainTable().tablePieceCount, 6);
    EXPECT_EQ(model().groupSelectionActive, 0);
    EXPECT_TRUE(form1().ToolButton13->isEnabled());
    EXPECT_TRUE(form1().ToolButton18->isEnabled());
    const std::int32_t u = model().sizeUnit;
    const QPoint corner(piece(0).x, piece(0).y);
    for (std::int32_t p : allPieces()) {
        EXPECT_EQ(piece(p).place, placeMainTable) << p;
        EXPECT_EQ(piece(p).selected, 0) << p;
        EXPECT_EQ(QPoint(piece(p).x, piece(p).y), corner + QPoint(p % 3, p / 3) * 4 * u) << p;
    }
    EXPECT_EQ(model().joinedCount, 6);
    expectCanvasAsRepainted(mainTable());
    expectCanvasAsRepainted(supportTable());

    // The double-click's own press, when it falls on a piece, lifts it and
    // drops it back in its place: that join finishes the puzzle. Otherwise
    // the player lifts a corner piece and puts it back.
    bool onAPiece = false;
    for (std::int32_t p : allPieces())
        onAPiece |=
            QRect(piece(p).x + u + 1, piece(p).y + u + 1, 4 * u - 1, 4 * u - 1).contains(pointer);
    EXPECT_EQ(app().form14->isVisible(), onAPiece);
    if (!onAPiece) {
        const QPoint home(piece(5).x, piece(5).y);
        ASSERT_TRUE(dragPieceTo(mainTable(), 5, home.x() + 2 * u, home.y() + 2 * u));
        EXPECT_EQ(model().joinedCount, 5);
        EXPECT_FALSE(app().form14->isVisible());
        ASSERT_TRUE(dragPieceTo(mainTable(), 5, home.x() + u, home.y() - u));
        EXPECT_EQ(QPoint(piece(5).x, piece(5).y), home);
    }
    EXPECT_EQ(model().joinedCount, 6);
    EXPECT_TRUE(app().form14->isVisible());
}

// The tables laid side by side and one above the other in the middle of a
// game, scrolled and played on: each shows what a full paint of it shows.
TEST_F(JourneyTest, RearrangedAndScrolledTablesKeepShowingThePieces) {
    newPuzzleFrom(writePicture("isola.bmp", 180, 120));
    exportAllTo(manager().Sultavolo3);
    layOutUpright(mainTable());
    QToolButton* tablesMenu = form1().findChild<QToolButton*>("ToolBar1_Tavoli");
    ASSERT_TRUE(tablesMenu);
    const std::int32_t u = model().sizeUnit;

    chooseFromMenu(tablesMenu, {form1().Disponiinverticale1});
    QApplication::processEvents();
    EXPECT_TRUE(mainTable().isVisible());
    EXPECT_TRUE(supportTable().isVisible());
    EXPECT_LT(mainTable().width(), form1().width() * 3 / 4);
    expectCanvasAsRepainted(mainTable());
    expectCanvasAsRepainted(supportTable());

    // Two pieces joined in the narrow table, then one sent across.
    takeUp(mainTable());
    ASSERT_TRUE(dragPieceTo(mainTable(), 0, 40, 40));
    ASSERT_TRUE(dragPieceTo(mainTable(), 1, 40 + 4 * u + 5, 40 - 4));
    EXPECT_EQ(piece(1).links[sideLeft], 0);
    click(mainTable(), *grabPoint(mainTable(), 2), Qt::LeftButton, Qt::ShiftModifier);
    activate(supportTable());
    doubleClick(supportTable().viewport(), {100, 100});
    EXPECT_EQ(piece(2).place, placeSupportTable);
    expectCanvasAsRepainted(mainTable());
    expectCanvasAsRepainted(supportTable());

    // A piece put near the bottom of the table, reached by scrolling.
    scrollTo(mainTable(), Qt::Key_End);
    ASSERT_TRUE(dragPieceTo(mainTable(), 3, 300 - mainTable().horizontalPosition(),
                            700 - mainTable().verticalPosition()));
    scrollTo(mainTable(), Qt::Key_Home);
    expectCanvasAsRepainted(mainTable());

    // One above the other, the main table scrolled to its far corner, the
    // piece moved there, and back to the origin.
    chooseFromMenu(tablesMenu, {form1().Disponiinorizzontale1});
    QApplication::processEvents();
    EXPECT_LT(mainTable().height(), 400);
    takeUp(mainTable());
    scrollTo(mainTable(), Qt::Key_End);
    EXPECT_GT(mainTable().verticalPosition(), 0);
    expectCanvasAsRepainted(mainTable());
    const QPoint view(mainTable().viewport()->width(), mainTable().viewport()->height());
    ASSERT_TRUE(dragPieceTo(mainTable(), 3, view.x() - 6 * u - 10, view.y() - 6 * u - 10));
    expectCanvasAsRepainted(mainTable());
    const QPoint virtualAt(piece(3).x + mainTable().horizontalPosition(),
                           piece(3).y + mainTable().verticalPosition());
    scrollTo(mainTable(), Qt::Key_Home);
    EXPECT_EQ(QPoint(piece(3).x, piece(3).y), virtualAt);
    expectCanvasAsRepainted(mainTable());

    chooseFromMenu(tablesMenu, {form1().Sovrapponi1});
    QApplication::processEvents();
    expectCanvasAsRepainted(mainTable());
    expectCanvasAsRepainted(supportTable());
}

// The picture of a saved puzzle moved away: opening the puzzle says so and
// leaves no puzzle; with the picture back the same file opens as saved.
TEST_F(JourneyTest, APuzzleWhosePictureWentMissingOpensOnceItIsBack) {
    const QString picture = writePicture("valle.bmp", 180, 120);
    newPuzzleFrom(picture);
    exportAllTo(manager().Sultavolo3);
    layOutUpright(mainTable());
    const QString path = workDir.filePath("valle.pzl");
    dialogs.expectSaveFile(path);
    QTest::mouseClick(form1().ToolButton11, Qt::LeftButton);
    dialogs.verifyDone();
    const PuzzleState saved = state();

    const QString elsewhere = workDir.filePath("spostata.bmp");
    ASSERT_TRUE(QFile::rename(picture, elsewhere));
    dialogs.expectOpenFile(path);
    dialogs.expectMessage("Tasselio",
                          QString::fromUtf8("Non è possibile caricare l'immagine: %1!\n"
                                            "Cercare l'immagine in un'altra posizione?")
                              .arg(picture),
                          MessageIcon::Question, MessageButtons::YesNo, Answer::No);
    QTest::mouseClick(form1().ToolButton10, Qt::LeftButton);
    dialogs.verifyDone();
    EXPECT_EQ(state(), saved); // the puzzle there was stays
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    ASSERT_TRUE(QFile::rename(elsewhere, picture));
    dialogs.expectOpenFile(path);
    QTest::mouseClick(form1().ToolButton10, Qt::LeftButton);
    dialogs.verifyDone();
    ASSERT_EQ(model().pictureLoaded, 1);
    EXPECT_EQ(state(), saved);
    EXPECT_TRUE(form1().ToolButton7->isEnabled());
    expectCanvasAsRepainted(mainTable());
}

// A photograph, as players have them: a JPEG makes the puzzle, which is saved
// and opens again with the same picture and pieces.
TEST_F(JourneyTest, APuzzleFromAJpegPhotographSavesAndOpensAgain) {
    const QString picture = workDir.filePath("spiaggia.jpg");
    ASSERT_TRUE(test::writeImageFile(picture, test::patternBitmap(180, 120), "jpeg"));
    newPuzzleFrom(picture);
    ASSERT_EQ(model().pictureLoaded, 1);
    EXPECT_EQ(model().total, 6);
    exportAllTo(manager().Sultavolo3);
    layOutUpright(mainTable());
    const Bitmap cut = test::copyOf(*model().puzzlePicture);
    const QString path = workDir.filePath("spiaggia.pzl");
    dialogs.expectSaveFile(path);
    QTest::mouseClick(form1().ToolButton11, Qt::LeftButton);
    dialogs.verifyDone();
    const PuzzleState saved = state();

    dialogs.expectOpenFile(path);
    QTest::mouseClick(form1().ToolButton10, Qt::LeftButton);
    dialogs.verifyDone();
    ASSERT_EQ(model().pictureLoaded, 1);
    EXPECT_EQ(state(), saved);
    EXPECT_TRUE(test::sameBitmap(*model().puzzlePicture, cut));
    expectCanvasAsRepainted(mainTable());
}

// The search by colour: a colour picked near the top right corner of the
// top-left piece's body is found again only in the body of its right
// neighbour, which goes into the main container.
TEST_F(JourneyTest, AColourPickedOnAPieceFindsTheNeighbourSharingIt) {
    newPuzzleFrom(writePicture("tramonto.bmp", 180, 120));
    exportAllTo(manager().Sultavolo3);
    layOutUpright(mainTable());
    const std::int32_t u = model().sizeUnit;

    QTest::mouseClick(form1().ToolButton18, Qt::LeftButton);
    activate(mainTable());
    bool searched = false;
    whenModal<TForm12>([&](TForm12& search) {
        QTest::mouseClick(search.ToolButton3, Qt::LeftButton);
        ASSERT_TRUE(search.ToolButton5->isEnabled());
        EXPECT_EQ(search.TrackBar1->value(), 12);
        QTest::mouseClick(search.ToolButton5, Qt::LeftButton);
        QWidget* image = reinterpret_cast<QWidget*>(search.Image1);
        const float scale = float(image->width()) / float(6 * u);
        // Near the corner, where no tab or socket reaches into the body.
        const QPoint nearRightEdge(int((5 * u - 6) * scale), int((u + 4) * scale));
        QTest::mouseClick(image, Qt::LeftButton, {}, nearRightEdge);
        const Colour picked = Colour(search.searchColour);
        EXPECT_NEAR(int(redOf(picked)), 4 * u - 6, 2);
        EXPECT_NEAR(int(greenOf(picked)), 4, 2);
        dialogs.expectMessage("Tasselio", "E' stato trovato un solo pezzo!",
                              MessageIcon::Information, MessageButtons::Ok);
        QTest::mouseClick(search.BitBtn1, Qt::LeftButton);
        searched = true;
    });
    click(mainTable(), {piece(0).x + 3 * u, piece(0).y + 3 * u});
    dialogs.verifyDone();
    ASSERT_TRUE(searched);
    EXPECT_EQ(piece(1).place, placeMainContainer);
    EXPECT_EQ(mainTable().tablePieceCount, 5);
    EXPECT_TRUE(manager().isVisible());
    EXPECT_EQ(manager().Edit1->text(), "Contiene 1 pezzo");
    expectCanvasAsRepainted(mainTable());
}

// "Nuovo Puzzle" over a puzzle played since it was made: the prompt's three
// answers. Annulla keeps the puzzle as it lies; No gives it up for the new
// one; Sì saves it first, and the saved file brings it back later.
struct NewOverPlayedCase {
    const char* what;
    Answer answer;
    bool wizardShown;
};

const NewOverPlayedCase newOverPlayedCases[] = {
    {"Annulla", Answer::Cancel, false},
    {"No", Answer::No, true},
    {"Sì", Answer::Yes, true},
};

TEST_F(JourneyTest, ANewPuzzleOverAPlayedOneAsksWhatToDoWithIt) {
    const QString firstPicture = writePicture("fiume.bmp", 180, 120);
    const QString secondPicture = writePicture("monte.bmp", 120, 120); // 2 x 2
    const QString savePrompt = "Salvare il Puzzle prima di chiudere?";
    int run = 0;
    for (const NewOverPlayedCase& c : newOverPlayedCases) {
        SCOPED_TRACE(c.what);
        if (run++ > 0) {
            restart();
        }
        newPuzzleFrom(firstPicture);
        exportAllTo(manager().Sultavolo3);
        layOutUpright(mainTable());
        ASSERT_TRUE(dragPieceTo(mainTable(), 3, piece(0).x, piece(0).y + 4 * model().sizeUnit));
        ASSERT_EQ(piece(3).links[sideTop], 0);
        const PuzzleState played = state();

        const QString path = workDir.filePath(QString("fiume%1.pzl").arg(run));
        dialogs.expectMessage("Tasselio", savePrompt, MessageIcon::Warning,
                              MessageButtons::YesNoCancel, c.answer);
        if (c.answer == Answer::Yes) dialogs.expectSaveFile(path);
        auto wizardShown = std::make_shared<bool>(false);
        whenModal<TAutocomposizione>([this, wizardShown, secondPicture](TAutocomposizione& wizard) {
            *wizardShown = true;
            dialogs.expectOpenFile(secondPicture);
            QTest::mouseClick(wizard.Apri, Qt::LeftButton);
            QTest::mouseClick(wizard.Ok, Qt::LeftButton);
        });
        QTest::mouseClick(form1().ToolButton3, Qt::LeftButton);
        // A wizard that never comes: the driver gives up after its tries.
        for (int i = 0; !c.wizardShown && i < 1100; ++i)
            QApplication::processEvents();
        dialogs.verifyDone();
        EXPECT_EQ(*wizardShown, c.wizardShown);
        EXPECT_EQ(QFile::exists(path), c.answer == Answer::Yes);
        if (!c.wizardShown) {
            EXPECT_EQ(state(), played);
            continue;
        }
        EXPECT_EQ(model().total, 4);
        EXPECT_EQ(manager().containers[0].count, 4);
        EXPECT_EQ(mainTable().tablePieceCount, 0);
        EXPECT_EQ(model().joinedCount, 1);
        if (c.answer != Answer::Yes) continue;

        dialogs.expectMessage("Tasselio", savePrompt, MessageIcon::Warning,
                              MessageButtons::YesNoCancel, Answer::No);
        dialogs.expectOpenFile(path);
        QTest::mouseClick(form1().ToolButton10, Qt::LeftButton);
        dialogs.verifyDone();
        EXPECT_EQ(state(), played);
    }
}

// Leaving the program with a puzzle played since it was made: the save
// prompt's answers, by the File menu's "Esci" and by the close box. A puzzle
// saved on the way out comes back on the next start from the command line.
struct QuitCase {
    const char* what;
    bool throughMenu;
    Answer answer;
    bool fileChosen; // the save dialog is answered, not cancelled
    bool programEnds;
};

const QuitCase quitCases[] = {
    {"Esci, Sì", true, Answer::Yes, true, true},
    {"Esci, No", true, Answer::No, false, true},
    {"Esci, Sì, save dialog cancelled", true, Answer::Yes, false, false},
    {"close box, Sì", false, Answer::Yes, true, true},
    {"close box, No", false, Answer::No, false, true},
    {"close box, Sì, save dialog cancelled", false, Answer::Yes, false, false},
};

TEST_F(JourneyTest, LeavingAPlayedPuzzleAsksToSaveItAndTheSavedOneComesBack) {
    int run = 0;
    for (const QuitCase& c : quitCases) {
        SCOPED_TRACE(c.what);
        if (run++ > 0) {
            restart();
        }
        newPuzzleFrom(writePicture("lago.bmp", 180, 120));
        exportAllTo(manager().Sultavolo3);
        layOutUpright(mainTable());
        ASSERT_TRUE(dragPieceTo(mainTable(), 1, piece(0).x + 4 * model().sizeUnit, piece(0).y));
        ASSERT_EQ(piece(1).links[sideLeft], 0);
        const PuzzleState played = state();

        const QString path = workDir.filePath(QString("uscita%1.pzl").arg(run));
        dialogs.expectMessage("Tasselio", "Salvare il Puzzle prima di chiudere?",
                              MessageIcon::Warning, MessageButtons::YesNo, c.answer);
        if (c.answer == Answer::Yes)
            dialogs.expectSaveFile(c.fileChosen ? std::optional(path) : std::nullopt);
        if (c.throughMenu) {
            QToolButton* fileMenu = form1().findChild<QToolButton*>("ToolBar1_File1");
            ASSERT_TRUE(fileMenu);
            chooseFromMenu(fileMenu, {form1().Clhiudi1});
        } else {
            form1().close();
        }
        dialogs.verifyDone();
        EXPECT_EQ(form1().isVisible(), !c.programEnds);
        EXPECT_EQ(QFile::exists(path), c.fileChosen);
        if (!c.programEnds) {
            EXPECT_EQ(state(), played);
            EXPECT_EQ(model().modified, 1);
            continue;
        }
        if (!c.fileChosen) continue;

        program.reset();
        startShown({path});
        ASSERT_TRUE(form1().Timer2->isActive());
        form1().Timer2Timer(); // a second after start-up
        ASSERT_EQ(model().pictureLoaded, 1);
        EXPECT_EQ(state(), played);
        EXPECT_EQ(model().modified, 0);
    }
}

} // namespace
} // namespace tasselio
