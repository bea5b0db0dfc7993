// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A started program with a small puzzle and every one of its windows shown
// at once, for the tests that walk all windows.
#pragma once

#include "containers/ContainerFixture.h"
#include "containers/TForm12.h"
#include "create/TAutocomposizione.h"
#include "platform/HelpWindow.h"
#include "support/RecordingPrintTarget.h"
#include "ui/TForm10.h"
#include "ui/TForm11.h"
#include "ui/TForm13.h"
#include "ui/TForm14.h"
#include "ui/TForm7.h"
#include "views/TForm6.h"
#include "views/TForm9.h"

#include <QApplication>
#include <QMenu>

#include <memory>
#include <vector>

namespace tasselio {

// A widget by the names of its parents and its own, for failure messages.
inline QString widgetPath(const QObject* object) {
    QStringList path;
    for (; object; object = object->parent())
        path.prepend(object->objectName().isEmpty() ? object->metaObject()->className()
                                                    : object->objectName());
    return path.join('/');
}

class EveryWindowFixture : public ContainerFixture {
  protected:
    void SetUp() override {
        ContainerFixture::SetUp();
        makePuzzle(4, 4);
        form1().enablePuzzleCommands(true);
        form1().show();
    }
    void TearDown() override {
        windows_.clear(); // some belong to the program's windows
        ContainerFixture::TearDown();
    }
    // The window shown, as the program would show it.
    template <class Window> Window& shown(std::unique_ptr<Window> window) {
        window->show();
        windows_.push_back(std::unique_ptr<QWidget>(window.release()));
        return static_cast<Window&>(*windows_.back());
    }

    // Every window of the program shown at once; the windows shown, by name.
    std::vector<QWidget*> showEveryWindow() {
        for (QWidget* window :
             std::initializer_list<QWidget*>{app().form8, app().form2, app().form3, app().form5,
                                             app().form6, app().form13, app().form14})
            window->show();
        shown(std::make_unique<TAutocomposizione>(app()));
        shown(std::make_unique<TForm9>(app(), &overviewPrinter));
        model().searchModelPiece = 5;
        shown(std::make_unique<TForm12>(app(), &mainTable()));
        shown(std::make_unique<TForm7>(app(), QString()));
        shown(std::make_unique<TForm10>());
        shown(std::make_unique<TForm11>());
        shown(std::make_unique<HelpWindow>()).showContents();
        std::vector<QWidget*> windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !qobject_cast<QMenu*>(window)) windows.push_back(window);
        return windows;
    }

    RecordingPrintTarget overviewPrinter{4000, 6000};

  private:
    std::vector<std::unique_ptr<QWidget>> windows_;
};

} // namespace tasselio
