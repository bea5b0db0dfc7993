// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Every window of the program at the default font and at 11 and 14 points,
// in Italian, in English and in a longer language: no label, button, check box, field or
// group title is cut, and each lies inside what holds it.
#include "EveryWindowFixture.h"
#include "platform/Language.h"
#include "ui/TForm8.h"
#include "ui/TextRoom.h"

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
            cut << QString("%1 (%2 wide) hides buttons").arg(widgetPath(bar)).arg(bar->width());
        if (!showsText(*widget)) continue;
        const QSize shortfall = textShortfall(*widget);
        if (!shortfall.isNull())
            cut << QString("%1 (%2 x %3) lacks %4 x %5")
                       .arg(widgetPath(widget))
                       .arg(widget->width())
                       .arg(widget->height())
                       .arg(shortfall.width())
                       .arg(shortfall.height());
        const QWidget* holder = widget->parentWidget();
        if (!holder->rect().contains(widget->geometry()))
            cut << QString("%1 at %2,%3 %4 x %5 outside %6 x %7")
                       .arg(widgetPath(widget))
                       .arg(widget->x())
                       .arg(widget->y())
                       .arg(widget->width())
                       .arg(widget->height())
                       .arg(holder->width())
                       .arg(holder->height());
    }
    return cut;
}

class TextFitTest : public EveryWindowFixture, public ::testing::WithParamInterface<Look> {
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
        else if (language(GetParam()) == Language::english) {
            english_ = std::make_unique<ProgramLanguage>(QLocale::English);
            english_->install();
        }
        EveryWindowFixture::SetUp();
    }
    void TearDown() override {
        EveryWindowFixture::TearDown();
        QApplication::removeTranslator(&longer_);
        english_.reset();
        QLocale::setDefault(defaultLocale_);
        QApplication::setFont(defaultFont_);
    }

    // The status strip with the longest time it shows in a hundred hours.
    void showLongestTime() {
        model().elapsedBase = 99 * 3600 + 59 * 60 + 59;
        app().form8->startClock();
        app().form8->Timer1Timer();
    }

  private:
    QFont defaultFont_;
    QLocale defaultLocale_;
    LongerLanguage longer_;
    std::unique_ptr<ProgramLanguage> english_;
};

TEST_P(TextFitTest, NoWindowCutsAText) {
    showLongestTime();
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

// The desktop may change the font while the windows are open: each takes
// the room the new font needs.
class FontChangeTest : public EveryWindowFixture {
  protected:
    void TearDown() override {
        EveryWindowFixture::TearDown();
        QApplication::setFont(defaultFont_);
    }
    QFont defaultFont_ = QApplication::font();
};

TEST_F(FontChangeTest, OpenWindowsFollowTheNewFont) {
    const std::vector<QWidget*> windows = showEveryWindow();
    QFont large = defaultFont_;
    large.setPointSize(14);
    QApplication::setFont(large);
    // The windows take the font as they handle events, and fit to it after.
    QApplication::processEvents();
    QApplication::processEvents();
    for (QWidget* window : windows)
        EXPECT_EQ(cutIn(*window).join("\n").toStdString(), "")
            << window->objectName().toStdString();
}

} // namespace
} // namespace tasselio
