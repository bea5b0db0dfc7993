// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The help window: a text browser over the pages of resources/help, in the
// language in force.
#include "HelpWindow.h"

#include "platform/FramePlacement.h"
#include "platform/PageLanguage.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace tasselio {
namespace {

struct HelpTopic {
    int context;
    const char* page;
};

// Each language's pages have the same file names.
constexpr HelpTopic helpTopics[] = {
    {100, "tavoli.html"},      {105, "scatole.html"},    {110, "immagine.html"},
    {115, "panoramica.html"},  {125, "principale.html"}, {130, "ricerca.html"},
    {135, "nuovopuzzle.html"},
};

constexpr const char* contentsFile = "indice.html";

QString helpPage(const QString& file, const QLocale& locale) {
    return "qrc" + localisedPage(QStringLiteral("help"), file, locale);
}

} // namespace

// A dialog-type window, so that the window manager keeps it above the window
// it stands by (below); with full window buttons, as a window of its own.
HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    setObjectName("HelpWindow");
    setWindowTitle(tr("Guida in linea di Tasselio"));
    resize(640, 560);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("HelpBrowser");
    browser_->setOpenLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // In the middle of the screen, below the main strip's menus.
    whenFirstShown(this, [this] { centreByFrame(this, workAreaOf(this)); });
}

QString HelpWindow::topicPage(int context, const QLocale& locale) {
    for (const HelpTopic& topic : helpTopics)
        if (topic.context == context) return helpPage(QString::fromLatin1(topic.page), locale);
    return {};
}

QString HelpWindow::contentsPage(const QLocale& locale) {
    return helpPage(QString::fromLatin1(contentsFile), locale);
}

void HelpWindow::showTopic(int context) {
    const QString page = topicPage(context);
    showPage(page.isEmpty() ? contentsPage() : page);
}

void HelpWindow::showContents() {
    showPage(contentsPage());
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString HelpWindow::currentPage() const {
    return browser_->source().toString();
}

// The language changes while the program runs: the page shown changes with
// it, once the whole change (translations and locale) is in place.
void HelpWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        QMetaObject::invokeMethod(this, &HelpWindow::showPageInLanguage, Qt::QueuedConnection);
    QWidget::changeEvent(event);
}

void HelpWindow::showPageInLanguage() {
    const QUrl shown = browser_->source();
    if (shown.isEmpty()) return;
    const QString page = helpPage(shown.fileName(), QLocale());
    if (page != shown.toString()) browser_->setSource(QUrl(page));
}

// Asked for from inside a modal window (the wizard, the overview, the
// search), the help would take neither mouse nor keys until that window
// closed: it stands by the modal window instead, as a window of its own.
// Asked for from a window that stays on top (the quick start), it stands
// by that one, above it, instead of opening under it.
void HelpWindow::showPage(const QString& page) {
    browser_->setSource(QUrl(page));
    QWidget* asker = QApplication::activeModalWidget();
    if (!asker) asker = QApplication::activeWindow();
    if (asker && !asker->isModal() && !asker->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        asker = nullptr;
    winId();
    windowHandle()->setTransientParent(asker && asker != this ? asker->windowHandle() : nullptr);
    show();
    raise();
    activateWindow();
}

} // namespace tasselio
