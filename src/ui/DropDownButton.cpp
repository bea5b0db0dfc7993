// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The drop-down button and its interface for screen readers.
#include "ui/DropDownButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>

namespace tasselio {
namespace {

// The caption as drawn: "&x" shows x underlined, "&&" shows "&".
QString withoutMnemonic(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An ampersand is skipped and the character after it is taken as it stands, so "Save &&
        // &Quit" gives "Save & Quit". One at the very end has nothing to mark and is kept.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

class DropDownButtonInterface : public QAccessibleWidget {
  public:
    explicit DropDownButtonInterface(QWidget* button)
        : QAccessibleWidget(button, QAccessible::ButtonMenu) {}

    QString text(QAccessible::Text kind) const override {
        // A name set on the button wins over its caption; the other kinds of text come from the
        // base class.
        if (kind != QAccessible::Name || !button()->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        return withoutMnemonic(button()->text());
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.hasPopup = true;
        state.pressed = button()->isDown();
        return state;
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        // The menu is the sole child, at index 0. childCount() and indexOfChild() must keep to the
        // same numbering.
        return index == 0 ? QAccessible::queryAccessibleInterface(button()->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == button()->menu() ? 0 : -1;
    }
    QStringList actionNames() const override {
        return button()->isEnabled() ? QStringList{showMenuAction()} : QStringList();
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() || !button()->isEnabled()) return;
        // The menu runs a loop of its own: the request is answered first.
        QMetaObject::invokeMethod(button(), &QToolButton::showMenu, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    // The cast holds because the factory below makes this interface only for a DropDownButton,
    // which is a QToolButton.
    QToolButton* button() const { return static_cast<QToolButton*>(widget()); }
};

QAccessibleInterface* dropDownButtonInterface(const QString& className, QObject* object) {
    // Qt asks with the class names of an object in turn, from its own class up through its bases.
    // A null answer leaves the object to other factories.
    if (className != QLatin1String(DropDownButton::staticMetaObject.className()) ||
        !object->isWidgetType())
        return nullptr;
    return new DropDownButtonInterface(static_cast<QWidget*>(object));
}

} // namespace

DropDownButton::DropDownButton(QWidget* parent, QMenu* menu) : QToolButton(parent) {
    // The static's initialiser runs once, so the first button installs the factory and later ones
    // don't add it again.
    static const bool interfaceKnown = (QAccessible::installFactory(dropDownButtonInterface), true);
    Q_UNUSED(interfaceKnown);
    // setMenu() does not take ownership; the menu's lifetime stays with its owner.
    setMenu(menu);
    setPopupMode(QToolButton::InstantPopup);
    setAutoRaise(true);
}

} // namespace tasselio
