// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The F1 shortcut of the help contexts: one per window, asking the focused
// widget first.
#include "HelpContext.h"

#include "HelpViewer.h"

#include <QApplication>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

namespace tasselio {
namespace {

// Set by installHelpContext and read by helpContextFor; a widget without it yields an invalid
// QVariant, so an explicit 0 still counts as a context.
constexpr const char* contextProperty = "helpContext";
constexpr const char* shortcutName = "HelpShortcut";

void addHelpShortcut(QWidget* window, HelpViewer& help) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), window);
    shortcut->setObjectName(shortcutName);
    shortcut->setContext(Qt::WindowShortcut);
    // Focus is looked up at each key press, so one shortcut serves the whole window.
    QObject::connect(shortcut, &QShortcut::activated, window, [window, &help] {
        help.showTopic(helpContextFor(QApplication::focusWidget(), window));
    });
}

} // namespace

void installHelpContext(QWidget* widget, int context, HelpViewer& help) {
    widget->setProperty(contextProperty, context);
    QWidget* window = widget->window();
    // A second F1 shortcut in the same window would be ambiguous, and Qt would then not emit
    // activated.
    if (!window->findChild<QShortcut*>(shortcutName, Qt::FindDirectChildrenOnly))
        addHelpShortcut(window, help);
}

int helpContextFor(const QWidget* focus, const QWidget* window) {
    // With no focus, or focus in another window, the search starts at window itself.
    const bool focusInside = focus && (focus == window || window->isAncestorOf(focus));
    for (const QWidget* w = focusInside ? focus : window; w; w = w->parentWidget()) {
        const QVariant context = w->property(contextProperty);
        if (context.isValid()) return context.toInt();
        // A dialog's parentWidget can be its owner window, whose context must not be taken.
        if (w == window) break;
    }
    return 0;
}

} // namespace tasselio
