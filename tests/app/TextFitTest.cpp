// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Every window of the program at the default font and at 11 and 14 points,
// in Italian, in English and in a longer language: no label, button, check box, field or
// group title is cut, and each lies inside what holds it.
#include "ModalDriver.h"
#include "containers/ContainerFixture.h"
#include "containers/TForm12.h"
#include "create/TAutocomposizione.h"
#include "platform/HelpWindow.h"
#include "platform/Language.h"
#include "ui/TForm10.h"
#include "ui/TForm11.h"
#include "ui/TForm13.h"
#include "ui/TForm14.h"
#include "ui/TForm7.h"
#include "ui/TForm8.h"
#include "ui/TextRoom.h"
#include "views/TForm6.h"
#include "views/TForm9.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QTranslator>

#include <memory>
#include <tuple>

namespace tasselio {
namespace {

// A language whose every text is the Italian one marked at both ends, so a
// cut shows at either side.
class LongerLanguage : public QTranslator {
  public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return "[[" + QString::fromUtf8(source) + "]]";
    }
    bool isEmpty() const override { return false; }
};

enum class Language { italian, english, longer };

// The point size of the application font (0: the default font) and the language.
using Look = std::tuple<int, Language>;

int pointSize(const Look& look) {
    return std::get<0>(look);
}
Language language(const Look& look) {
    return std::get<1>(look);
}

std::string lookName(const ::testing::TestParamInfo<Look>& info) {
    const int points = pointSize(info.param);
    const std::string size = points ? std::to_string(points) + "pt" : "default";
    constexpr const char* names[] = {"Italian", "English", "Longer"};
    return size + names[int(language(info.param))];
}

QString describe(const QWidget& widget) {
    QStringList path;
    for (const QObject* object = &widget; object; object = object->parent())
        path.prepend(object->objectName().isEmpty() ? object->metaObject()->className()
                                                    : object->objectName());
    return path.join('/');
}

bool showsText(const QWidget& widget) {
    return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QGroupBox*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget);
}

// Each control of the window whose text overflows its room, or which reaches
// out of the widget that holds it, with by how much.
QStringList cutIn(QWidget& window) {
    QStringList cut;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisibleTo(&window)) continue;
        // A tool bar too narrow for its row hides the last buttons.
        if (auto* bar = qobject_cast<QToolBar*>(widget);
            bar && bar->sizeHint().width() > bar->width())
            cut << QString("%1 (%2 wide) hides buttons").arg(describe(*bar)).arg(bar->width());
        if (!showsText(*widget)) continue;
        const QSize shortfall = textShortfall(*widget);
        if (!shortfall.isNull())
            cut << QString("%1 (%2 x %3) lacks %4 x %5")
                       .arg(describe(*widget))
                       .arg(widget->width())
                       .arg(widget->height())
                       .arg(shortfall.width())
                       .arg(shortfall.height());
        const QWidget* holder = widget->parentWidget();
        if (!holder->rect().contains(widget->geometry()))
            cut << QString("%1 at %2,%3 %4 x %5 outside %6 x %7")
                       .arg(describe(*widget))
                       .arg(widget->x())
                       .arg(widget->y())
                       .arg(widget->width())
                       .arg(widget->height())
                       .arg(holder->width())
                       .arg(holder->height());
    }
    return cut;
}

class TextFitTest : public ContainerFixture, public ::testing::WithParamInterface<Look> {
  protected:
    void SetUp() override {
        defaultFont_ = QApplication::font();
        if (pointSize(GetParam())) {
            QFont font = defaultFont_;
            font.setPointSize(pointSize(GetParam()));
            QApplication::setFont(font);
        }
        defaultLocale_ = QLocale();
        if (language(GetParam()) == Language::longer)
            QApplication::installTranslator(&longer_);
        else
            language_ = std::make_unique<ProgramLanguage>(
                language(GetParam()) == Language::english ? QLocale::English : QLocale::Italian);
        if (language_) language_->install();
        ContainerFixture::SetUp();
        makePuzzle(4, 4);
        form1().enablePuzzleCommands(true);
        form1().show();
    }
    void TearDown() override {
        windows_.clear(); // some belong to the program's windows
        ContainerFixture::TearDown();
        QApplication::removeTranslator(&longer_);
        language_.reset();
        QLocale::setDefault(defaultLocale_);
        QApplication::setFont(defaultFont_);
    }

    void keep(std::unique_ptr<QWidget> window) {
        window->show();
        windows_.push_back(std::move(window));
    }

    // Every window of the program shown at once, with the longest texts it
    // shows unprompted.
    std::vector<QWidget*> showEveryWindow() {
        model().elapsedBase = 99 * 3600 + 59 * 60 + 59;
        app().form8->startClock();
        app().form8->Timer1Timer();
        for (QWidget* window :
             std::initializer_list<QWidget*>{app().form8, app().form2, app().form3, app().form5,
                                             app().form6, app().form13, app().form14})
            window->show();
        keep(std::make_unique<TAutocomposizione>(app()));
        keep(std::make_unique<TForm9>(app(), &overviewPrinter));
        model().searchModelPiece = 5;
        keep(std::make_unique<TForm12>(app(), &mainTable()));
        keep(std::make_unique<TForm7>(app(), QString()));
        keep(std::make_unique<TForm10>());
        keep(std::make_unique<TForm11>());
        auto help = std::make_unique<HelpWindow>();
        help->showContents();
        keep(std::move(help));
        std::vector<QWidget*> windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !qobject_cast<QMenu*>(window)) windows.push_back(window);
        return windows;
    }

    RecordingPrintTarget overviewPrinter{4000, 6000};

  private:
    QFont defaultFont_;
    QLocale defaultLocale_;
    LongerLanguage longer_;
    std::unique_ptr<ProgramLanguage> language_;
    std::vector<std::unique_ptr<QWidget>> windows_;
};

TEST_P(TextFitTest, NoWindowCutsAText) {
    QStringList windows;
    for (QWidget* window : showEveryWindow()) {
        windows << window->objectName();
        EXPECT_EQ(cutIn(*window).join("\n").toStdString(), "")
            << window->objectName().toStdString();
    }
    EXPECT_GE(windows.size(), 15) << windows.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Looks, TextFitTest,
                         ::testing::Combine(::testing::Values(0, 11, 14),
                                            ::testing::Values(Language::italian, Language::english,
                                                              Language::longer)),
                         lookName);

} // namespace
} // namespace tasselio
