// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A window of ours that is not a dialog is a plain widget or a scroll area
// made top-level; Qt's interface for those reports a pane inside a window.
#include "platform/WindowRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>

namespace tasselio {
namespace {

constexpr QLatin1StringView ourClasses{"tasselio::"};

// Asked for every class a widget derives from, its own first: answering for
// the widget's own class takes it over from Qt's interfaces for the bases.
QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
    if (!object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (!className.startsWith(ourClasses) || !widget->isWindow() || qobject_cast<QDialog*>(widget))
        return nullptr; // Qt names dialogs as such already
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void installWindowRoles() {
    static const bool installed = (QAccessible::installFactory(windowInterface), true);
    Q_UNUSED(installed);
}

} // namespace tasselio
