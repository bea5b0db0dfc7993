// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// What a screen reader finds in every window of the program: each window a
// frame or a dialog, every button and every menu item has a name, the
// icon-only buttons their hint, the labels their own text, the fields their
// captions, and the container manager's drop-down buttons open real menus.
#include "EveryWindowFixture.h"
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace tasselio {
namespace {

// Queries Qt's accessibility interfaces for the program's windows and checks the names, roles,
// label relations and actions a screen reader would get. SetUp makes a 4 by 4 puzzle and shows the
// main window; each test then reaches the other windows through the program or builds fresh ones
// and hands them to shown(). The broad sweep passes each visible top-level window to unnamedIn,
// which returns the paths of nameless items, so an empty list means success. The remaining tests
// compare exact names and menus on chosen widgets.
bool isButton(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid: return true;
    default: return false;
    }
}

// The item must not be null; one without a name gives an empty string, which is what callers test
// for.
QString nameOf(QAccessibleInterface* item) {
    return item->text(QAccessible::Name);
}

// Everything in one window a screen reader would announce without a name.
// Widgets the window keeps hidden are not announced; menus are, as they
// drop down, unless the widget they drop from is hidden.
QStringList unnamedIn(QWidget* window) {
    QStringList unnamed;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        auto* menu = qobject_cast<QMenu*>(widget);
        QWidget* shownBy = menu ? menu->parentWidget() : widget; // a menu drops from it
        if (shownBy->window() != window || !shownBy->isVisibleTo(window)) continue;
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(widget);
        if (!item) {
            unnamed << widgetPath(widget) + " (no interface)";
            continue;
        }
        if (isButton(item->role()) && nameOf(item).isEmpty()) unnamed << widgetPath(widget);
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            EXPECT_EQ(nameOf(item), label->text()) << widgetPath(widget).toStdString();
        }
        if (!menu) continue;
        if (nameOf(item).isEmpty()) unnamed << widgetPath(widget);
        for (int i = 0; i < item->childCount(); ++i) {
            QAccessibleInterface* entry = item->child(i);
            if (entry->role() != QAccessible::Separator && nameOf(entry).isEmpty())
                unnamed << widgetPath(widget) + " item " + QString::number(i);
        }
    }
    return unnamed;
}

class AccessibilityTest : public EveryWindowFixture {};

TEST_F(AccessibilityTest, EveryButtonAndMenuInEveryWindowHasAName) {
    QStringList windows;
    for (QWidget* window : showEveryWindow()) {
        windows << window->objectName();
        EXPECT_EQ(unnamedIn(window).join(", ").toStdString(), "")
            << window->objectName().toStdString();
    }
    for (const char* expected :
         {"TForm1", "TForm2", "TForm3", "TForm5", "TForm6", "TForm7", "TForm8", "TForm9", "TForm10",
          "TForm11", "TForm12", "TForm13", "TForm14", "TAutocomposizione", "HelpWindow"})
        EXPECT_TRUE(windows.contains(expected)) << expected;
}

// A screen reader tells a window from a pane inside one by its role: the
// windows that live with the program are frames, those shown for one use
// dialogs, and each is named by its caption.
TEST_F(AccessibilityTest, EveryWindowIsAFrameOrADialogNamedByItsCaption) {
    const QStringList dialogs{"TForm7",  "TForm9",  "TForm10", "TForm11",
                              "TForm12", "TForm13", "TForm14", "TAutocomposizione"};
    for (QWidget* window : showEveryWindow()) {
        const QString name = window->objectName();
        SCOPED_TRACE(name.toStdString());
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), dialogs.contains(name) ? QAccessible::Dialog : QAccessible::Window);
        if (!window->windowTitle().isEmpty()) {
            EXPECT_EQ(nameOf(item), window->windowTitle());
        }
    }
}

// The fields no caption describes carry names of their own.
TEST_F(AccessibilityTest, FieldsWithoutACaptionHaveNamesOfTheirOwn) {
    model().searchModelPiece = 5;
    QWidget& search = shown(std::make_unique<TForm12>(app(), &mainTable()));
    struct Case {
        QWidget* field;
        const char* name;
    };
    const Case cases[] = {
        {form5().Image1, "Pezzo visualizzato"},
        {form5().Edit1, "Informazioni sul contenitore"},
        {form5().Memo1, "Note per il contenitore"},
        {search.findChild<QWidget*>("Image1"), "Pezzo campione"},
        {search.findChild<QWidget*>("Image2"), "Colore"},
        {mainTable().viewport(), "Tavolo"},
        {supportTable().viewport(), "Tavolo d'appoggio"},
    };
    mainTable().TableCaption(); // the table's caption counts its pieces; its surface keeps its name
    for (const Case& c : cases) {
        ASSERT_NE(c.field, nullptr) << c.name;
        EXPECT_EQ(nameOf(QAccessible::queryAccessibleInterface(c.field)).toStdString(), c.name);
    }
}

TEST_F(AccessibilityTest, IconButtonsAreNamedByTheirHints) {
    auto* help = QAccessible::queryAccessibleInterface(form1().ToolButton15);
    EXPECT_EQ(help->role(), QAccessible::PushButton);
    EXPECT_EQ(nameOf(help), "Aiuto in linea");
    EXPECT_EQ(nameOf(QAccessible::queryAccessibleInterface(app().form13->ToolButton1)),
              "Nuovo puzzle"); // the short part of its hint
    EXPECT_EQ(nameOf(QAccessible::queryAccessibleInterface(form5().ToolButton1)), "Precedente");
    // Caption buttons are named by their captions, without the mnemonic mark.
    auto* file = QAccessible::queryAccessibleInterface(
        form1().ToolBar1->widgetForAction(form1().ToolBar1->actions().first()));
    EXPECT_EQ(nameOf(file), "File");
}

// A field a caption describes is announced by it: the caption is its name
// and the label it is labelled by.
TEST_F(AccessibilityTest, CaptionsNameTheFieldsTheyDescribe) {
    QWidget& wizard = shown(std::make_unique<TAutocomposizione>(app()));
    model().searchModelPiece = 5;
    QWidget& search = shown(std::make_unique<TForm12>(app(), &mainTable()));
    struct Case {
        QWidget& window;
        const char* field;
        const char* caption;
        const char* labelledBy; // the caption and, for a value, its group
    };
    const Case cases[] = {
        {wizard, "File", "File selezionato", "File selezionato"},
        {wizard, "Pixel", "Dimensioni singolo pezzo", "Dimensioni singolo pezzo"},
        {search, "TrackBar1", "Tolleranza", "Tolleranza"},
        // The values of the information groups, before a picture shows any.
        {wizard, "Larghezza", "Larghezza:", "Larghezza:|Informazioni immagine"},
        {wizard, "Altezza", "Altezza:", "Altezza:|Informazioni immagine"},
        {wizard, "Colori", "Colori:", "Colori:|Informazioni immagine"},
        {wizard, "totale", "Numero di pezzi:", "Numero di pezzi:|Informazioni puzzle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto* field = c.window.findChild<QWidget*>(c.field);
        ASSERT_NE(field, nullptr);
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(field);
        EXPECT_EQ(nameOf(item).toStdString(), c.caption);
        QStringList labelledBy;
        for (const auto& [label, relation] : item->relations(QAccessible::Label))
            labelledBy << nameOf(label);
        EXPECT_EQ(labelledBy.join('|').toStdString(), c.labelledBy);
    }
}

// A screen reader finds the menu under its drop-down button and opens it
// through the button's "show menu" action.
TEST_F(AccessibilityTest, DropDownButtonsOpenRealMenus) {
    // Two of the buttons below sit in this window, and SetUp itself shows only the main one before
    // the menus are dropped.
    form5().show();
    struct Case {
        QToolButton* button;
        const char* menu;
        QStringList items;
    };
    // The expected items are written without mnemonic marks, which are stripped before comparing,
    // and cover only the first level of each menu. The File button is reached through the first
    // action of the tool bar.
    const Case cases[] = {
        {form5().ToolButton11,
         "Esporta",
         {"I pezzi selezionati", "I pezzi del bordo", "Tutti i pezzi"}},
        {form5().ToolButton9,
         "Selezione",
         {"Seleziona tutti i pezzi", "Deseleziona tutti i pezzi"}},
        {form1().ToolButton21, "Sel", {"Seleziona tutti i pezzi", "Deseleziona tutti i pezzi"}},
        {qobject_cast<QToolButton*>(
             form1().ToolBar1->widgetForAction(form1().ToolBar1->actions().first())),
         "File",
         {"Nuovo Puzzle", "Apri Puzzle", "Salva Puzzle", "Salva Puzzle con nome...", "Esci"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(c.button);
        EXPECT_EQ(button->role(), QAccessible::ButtonMenu);
        EXPECT_TRUE(button->state().hasPopup);
        // Fatal, because child 0 is fetched next.
        ASSERT_EQ(button->childCount(), 1);
        QAccessibleInterface* menu = button->child(0);
        ASSERT_NE(menu, nullptr);
        // Compares identity, not text: the accessible child must be the very menu the button
        // drops.
        EXPECT_EQ(menu->object(), c.button->menu());
        EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
        EXPECT_EQ(nameOf(menu).toStdString(), c.menu);
        QStringList items;
        // Order matters here, and a separator would add an empty entry to the joined text, so the
        // lists also state that these menus have none.
        for (int i = 0; i < menu->childCount(); ++i)
            items << nameOf(menu->child(i)).remove('&');
        EXPECT_EQ(items.join('|').toStdString(), c.items.join('|').toStdString());

        QAccessibleActionInterface* actions = button->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_EQ(actions->actionNames(),
                  QStringList{QAccessibleActionInterface::showMenuAction()});
        QObject* dropped = nullptr;
        // Registered before the action runs, because the menu may drop before doAction returns.
        // The wait below covers a menu that drops later, and the pointer starts as null in each
        // round, so an earlier menu cannot satisfy it.
        whenMenuDrops([&dropped](QMenu& shown) { dropped = &shown; });
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        EXPECT_TRUE(QTest::qWaitFor([&dropped] { return dropped != nullptr; }));
        EXPECT_EQ(dropped, c.button->menu());
    }
}

} // namespace
} // namespace tasselio
