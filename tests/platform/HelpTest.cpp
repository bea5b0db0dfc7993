// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The help: every context number has its page in Italian and in English,
// every link leads to a page of the same language, the window shows what it
// is asked for in the language in force, and F1 asks for the right topic.
#include "platform/Dialogs.h"
#include "platform/HelpContext.h"
#include "platform/HelpWindow.h"
#include "platform/Language.h"
#include "support/LocaleInForce.h"
#include "support/RecordingHelpViewer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace tasselio {
namespace {

// Checks the help pages as files, the help window as a live window, and the lookup from a focused
// widget to its topic. The page tests turn a context number into a page through
// HelpWindow::topicPage and read the HTML from the program's resources; they cover just the
// numbers in this list, so a new topic has to be added here. The window tests watch the current
// page, visibility, modal blocking and stacking. The last two put a recording viewer in place of
// the window and look up or press F1. Focus and keys depend on an active window, so those tests
// wait for activation first.
constexpr int contexts[] = {100, 105, 110, 115, 125, 130, 135};

// The languages in force and the language of the pages they show.
struct PageLanguageCase {
    QLocale locale;
    const char* lang;
};

const PageLanguageCase pageLanguages[] = {
    {QLocale(QLocale::Italian, QLocale::Italy), "it"},
    {QLocale(QLocale::English, QLocale::UnitedKingdom), "en"},
    {QLocale(QLocale::English, QLocale::UnitedStates), "en"},
    {QLocale::c(), "it"},
    {QLocale(QLocale::German, QLocale::Germany), "it"},
};

// The window names pages as URLs, while QFile wants a resource path: "qrc:/help/indice.html"
// becomes ":/help/indice.html". The copy is needed because remove changes the string in place.
QString resourcePath(const QString& page) {
    return ":" + QString(page).remove("qrc:");
}

QString pageText(const QString& path) {
    QFile file(path);
    // A page that cannot be opened gives an empty text, so the checks on its content fail instead
    // of the helper.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList linksOf(const QString& path) {
    static const QRegularExpression link("href=\"([^\"]+)\"");
    QStringList links;
    for (const auto& match : link.globalMatch(pageText(path)))
        links << match.captured(1);
    return links;
}

// Every page of the help, in every language's folder.
QStringList allPages() {
    QStringList pages;
    for (QDirIterator it(":/help", {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        pages << it.next();
    return pages;
}

TEST(HelpWindow, EveryContextHasItsOwnPageInEachLanguage) {
    for (const PageLanguageCase& c : pageLanguages) {
        QStringList pages;
        for (int context : contexts) {
            const QString page = HelpWindow::topicPage(context, c.locale);
            ASSERT_FALSE(page.isEmpty()) << context;
            const QString text = pageText(resourcePath(page));
            EXPECT_TRUE(text.contains("<h1>")) << page.toStdString();
            EXPECT_TRUE(text.contains(QString("lang=\"%1\"").arg(c.lang))) << page.toStdString();
            EXPECT_FALSE(pages.contains(page)) << "shared page " << page.toStdString();
            pages << page;
        }
        EXPECT_TRUE(HelpWindow::topicPage(999, c.locale).isEmpty());
        const QString contents = pageText(resourcePath(HelpWindow::contentsPage(c.locale)));
        EXPECT_TRUE(contents.contains(QString("lang=\"%1\"").arg(c.lang)))
            << c.locale.name().toStdString();
    }
}

TEST(HelpWindow, EveryLinkLeadsToAPageOfItsOwnLanguage) {
    int links = 0;
    for (const QString& path : allPages()) {
        const QString folder = QFileInfo(path).path();
        for (const QString& link : linksOf(path)) {
            ++links;
            EXPECT_TRUE(QFile::exists(folder + '/' + link))
                << path.toStdString() << " -> " << link.toStdString();
        }
    }
    EXPECT_GT(links, 0);
}

// Each English page is the Italian one told in English: the same page name,
// the same links in the same order, another text.
TEST(HelpWindow, EveryPageHasItsEnglishCounterpart) {
    QStringList italian, english;
    for (const QString& path : allPages())
        (path.startsWith(":/help/en/") ? english : italian) << QFileInfo(path).fileName();
    italian.sort();
    english.sort();
    EXPECT_EQ(italian.size(), 8);
    EXPECT_EQ(english, italian);
    for (const QString& page : italian) {
        EXPECT_EQ(linksOf(":/help/en/" + page), linksOf(":/help/" + page)) << page.toStdString();
        EXPECT_NE(pageText(":/help/en/" + page), pageText(":/help/" + page)) << page.toStdString();
    }
}

// The page on making a puzzle names the picture dialog's file type for
// bitmaps as that dialog lists it, in each language.
TEST(HelpWindow, TheNewPuzzlePageNamesTheBitmapFileTypeAsTheDialogDoes) {
    for (const QLocale::Language language : {QLocale::Italian, QLocale::English}) {
        ProgramLanguage program(language);
        program.install();
        const QString bitmaps = pictureFileRequest().filter.split(";;").last().section(" (", 0, 0);
        const QString page = pageText(resourcePath(HelpWindow::topicPage(135)));
        EXPECT_TRUE(page.contains("<i>" + bitmaps + "</i>"))
            << bitmaps.toStdString() << " in " << QLocale::languageToString(language).toStdString();
    }
    QLocale::setDefault(QLocale(QLocale::Italian));
}

TEST(HelpWindow, ContentsLinkEveryTopic) {
    for (const PageLanguageCase& c : pageLanguages) {
        const QString contents = pageText(resourcePath(HelpWindow::contentsPage(c.locale)));
        for (int context : contexts) {
            const QString file = HelpWindow::topicPage(context, c.locale).section('/', -1);
            EXPECT_TRUE(contents.contains("href=\"" + file + "\"")) << file.toStdString();
        }
    }
}

TEST(HelpWindow, ShowsTheTopicAskedForOrTheContents) {
    const LocaleInForce italian(QLocale(QLocale::Italian, QLocale::Italy));
    HelpWindow window;
    EXPECT_EQ(window.objectName(), "HelpWindow");
    EXPECT_TRUE(window.isWindow());
    window.showTopic(130);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.currentPage(), "qrc:/help/ricerca.html");
    window.showContents();
    EXPECT_EQ(window.currentPage(), "qrc:/help/indice.html");
    window.showTopic(135);
    window.showTopic(7);
    EXPECT_EQ(window.currentPage(), "qrc:/help/indice.html");
}

TEST(HelpWindow, ShowsThePagesOfTheLanguageInForce) {
    for (const PageLanguageCase& c : pageLanguages) {
        const LocaleInForce language(c.locale);
        const QString folder = QString(c.lang) == "en" ? "qrc:/help/en/" : "qrc:/help/";
        HelpWindow window;
        window.showTopic(105);
        EXPECT_EQ(window.currentPage(), folder + "scatole.html") << c.locale.name().toStdString();
        window.showContents();
        EXPECT_EQ(window.currentPage(), folder + "indice.html") << c.locale.name().toStdString();
        // A link followed stays in the language of the page it is on: the
        // contents' first link leads to the main window's page.
        auto* browser = window.findChild<QTextBrowser*>("HelpBrowser");
        browser->setFocus();
        QTest::keyClick(browser, Qt::Key_Tab);
        QTest::keyClick(browser, Qt::Key_Return);
        EXPECT_EQ(window.currentPage(), folder + "nuovopuzzle.html")
            << c.locale.name().toStdString();
    }
}

// The language chosen anew while the help is open: the page shown follows.
TEST(HelpWindow, ALanguageChangeShowsThePageInTheNewLanguage) {
    const LocaleInForce italian(QLocale(QLocale::Italian, QLocale::Italy));
    HelpWindow window;
    window.showTopic(110);
    ASSERT_EQ(window.currentPage(), "qrc:/help/immagine.html");
    const LocaleInForce english(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&window, &change);
    QApplication::processEvents();
    EXPECT_EQ(window.currentPage(), "qrc:/help/en/immagine.html");
    const QString title = window.findChild<QTextBrowser*>("HelpBrowser")->documentTitle();
    EXPECT_EQ(title, "The reference image");
}

TEST(HelpWindow, EscapeClosesItAndTheNextRequestShowsItAgain) {
    HelpWindow window;
    window.showContents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* browser = window.findChild<QTextBrowser*>("HelpBrowser");
    // The key goes to the text browser inside, so Escape has to work while the focus is there and
    // not just on the window itself.
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    // The window is a local object here, so closing must hide it and not delete it.
    window.showTopic(130);
    EXPECT_TRUE(window.isVisible());
}

// Counts how often the window is blocked by a modal one and let go again.
struct BlockWatch : QObject {
    // Zero means the window can take input: blocking adds one and release takes it away again.
    int blocked = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked) ++blocked;
        if (event->type() == QEvent::WindowUnblocked) --blocked;
        // Only watches; the event goes on to the window.
        return false;
    }
};

// F1 in the wizard, the overview or the search window: the page must take
// the mouse and the keys while that modal window is still open.
TEST(HelpWindow, AskedForFromAModalWindowItStillTakesInput) {
    HelpWindow help;
    BlockWatch watch;
    help.installEventFilter(&watch);
    auto modal = std::make_unique<QDialog>();
    bool wasModal = false;
    int blockedWhileModal = -1;
    QTimer::singleShot(0, modal.get(), [&] {
        wasModal = QApplication::activeModalWidget() == modal.get();
        help.showTopic(135);
        QApplication::processEvents();
        blockedWhileModal = watch.blocked;
        modal->reject();
    });
    modal->exec();
    ASSERT_TRUE(wasModal);
    EXPECT_EQ(blockedWhileModal, 0);

    // The modal window goes, as the wizard does; the help stays, on its own.
    modal.reset();
    QApplication::processEvents();
    EXPECT_TRUE(help.isVisible());
    help.showContents();
    EXPECT_EQ(help.currentPage(), HelpWindow::contentsPage());
}

// The quick start's "Aiuto": the page opens above the window that stays on
// top, not under it; asked for from an ordinary window it is a window of its own.
TEST(HelpWindow, AskedForFromAWindowOnTopItStandsAboveIt) {
    QWidget onTop(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    QWidget ordinary;
    struct Case {
        QWidget* asker;
        bool standsBy;
    };
    HelpWindow help;
    // One help window serves both askers in turn, so the tie to the first must be gone when the
    // second asks.
    for (const Case c : {Case{&onTop, true}, Case{&ordinary, false}}) {
        c.asker->show();
        c.asker->activateWindow();
        // showContents is not told who asks, so the asker has to be the active window by then.
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.asker));
        help.showContents();
        EXPECT_EQ(help.windowHandle()->transientParent() == c.asker->windowHandle(), c.standsBy);
        c.asker->hide();
    }
}

TEST(HelpContext, FocusedWidgetWithATopicOverridesItsWindow) {
    RecordingHelpViewer help;
    QWidget window;
    auto* plain = new QCheckBox("senza argomento", &window);
    auto* box = new QCheckBox("Non visualizzare più questa finestra", &window);
    installHelpContext(&window, 100, help);
    installHelpContext(box, 125, help);
    // A widget's own topic comes first, then that of the window; a focus outside the window or no
    // focus at all also gives the window's, and 0 means there is none.
    EXPECT_EQ(helpContextFor(&window, &window), 100);
    EXPECT_EQ(helpContextFor(plain, &window), 100);
    EXPECT_EQ(helpContextFor(box, &window), 125);
    EXPECT_EQ(helpContextFor(nullptr, &window), 100);
    QWidget elsewhere;
    EXPECT_EQ(helpContextFor(&elsewhere, &window), 100);
    EXPECT_EQ(helpContextFor(&elsewhere, &elsewhere), 0);
}

TEST(HelpContext, F1OpensTheTopicOfTheFocusedWidget) {
    RecordingHelpViewer help;
    QWidget window;
    auto* plain = new QCheckBox("uno", &window);
    auto* box = new QCheckBox("due", &window);
    // There is no layout, so the boxes are placed by hand to keep them from overlapping.
    plain->move(0, 0);
    box->move(0, 30);
    installHelpContext(&window, 100, help);
    installHelpContext(box, 125, help);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    plain->setFocus();
    QTest::keyClick(plain, Qt::Key_F1);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F1);
    EXPECT_EQ(help.topics, (std::vector<int>{100, 125}));
    // Two topics in one window must share a single shortcut: Qt treats the same key on two active
    // shortcuts as ambiguous, and F1 would not open the help.
    EXPECT_EQ(window.findChildren<QObject*>("HelpShortcut").size(), 1);
}

} // namespace
} // namespace tasselio
