// Whole journeys through the program, as a player makes them: a picture cut
// into a puzzle by the wizard, the pieces dealt, sorted, searched, turned and
// put together with the mouse, the puzzle saved, reopened and left.
#include "ProgramFixture.h"

#include "ModalDriver.h"
#include "containers/TForm12.h"
#include "containers/TForm5.h"
#include "create/TAutocomposizione.h"
#include "platform/raster/BmpWriter.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm14.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <optional>
#include <vector>

namespace tasselio {
namespace {

QString soundPath(const char* name) {
    return QString("/opt/tasselio/") + name;
}

class JourneyTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        start();
        form1().show();
        QApplication::processEvents(); // the start-up activations come first
        placeMainWindowAndStrip();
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
        bool chosen = false;
        auto* timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, timer,
                         [timer, path, &chosen, step = std::size_t(0), tries = 0]() mutable {
                             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                             if (!menu || !menu->actions().contains(path[step])) {
                                 if (++tries < 1000) return;
                                 if (menu) menu->close();
                                 timer->deleteLater();
                                 return;
                             }
                             tries = 0;
                             const QPoint at = menu->actionGeometry(path[step]).center();
                             QTest::mouseMove(menu, at);
                             QTest::mouseClick(menu, Qt::LeftButton, {}, at);
                             if (++step == path.size()) {
                                 chosen = true;
                                 timer->stop();
                                 timer->deleteLater();
                             }
                         });
        timer->start(0);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return chosen; }));
        ASSERT_TRUE(chosen) << "menu of " << button->objectName().toStdString();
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
    void scrollTo(TableWindow& table, Qt::Key key) {
        QTest::keyClick(table.horizontalScrollBar(), key);
        QTest::keyClick(table.verticalScrollBar(), key);
        QApplication::processEvents();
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

    chooseFromMenu(manager().ToolButton11, {manager().Tuttiipezzi1->menuAction(),
                                            manager().Sultavolo3});
    EXPECT_EQ(sound.played, std::vector<QString>{soundPath("contenitore.wav")});
    EXPECT_EQ(manager().Edit1->text(), "Contenitore vuoto");
    EXPECT_TRUE(manager().Image1->pixmap().isNull());
    EXPECT_EQ(mainTable().windowTitle(), "Puzzle: 6 pezzi (3 X 2) - Tavolo: contiene 6 pezzi");
    for (std::int32_t p : allPieces())
        EXPECT_EQ(piece(p).place, placeMainTable) << p;

    activate(mainTable());
    click(mainTable(), {5, 5}); // a first click on the table's empty corner readies it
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
        const QPoint fits = origin + QPoint(p % 3, p / 3) * 4 * u;
        ASSERT_TRUE(dragPieceTo(mainTable(), p, fits.x() + u - 2, fits.y() - u + 3));
        EXPECT_EQ(piece(p).x, fits.x()) << p;
        EXPECT_EQ(piece(p).y, fits.y()) << p;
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

} // namespace
} // namespace tasselio
