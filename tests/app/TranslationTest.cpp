// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The texts go through the translations: a pseudo-translation that marks
// every text leaves no unmarked text in any window, the English translation
// speaks English with its plurals, and the language follows the user.
#include "EveryWindowFixture.h"
#include "InEnglish.h"
#include "containers/TForm5.h"
#include "platform/Language.h"
#include "tables/TForm2.h"
#include "ui/CompletionText.h"
#include "ui/ProgramResources.h"
#include "ui/TForm8.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTranslator>

namespace tasselio {
namespace {

// Every text "[[" + source + "]]"; %n is still filled in afterwards.
class PseudoTranslator : public QTranslator {
  public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return source && *source ? "[[" + QString::fromUtf8(source) + "]]" : QString();
    }
    bool isEmpty() const override { return false; }
};

// Names, which no language translates, and texts without a letter.
bool needsNoTranslation(const QString& text) {
    static const QStringList names{"Tasselio", "Orvanti", "Orvanti Software"};
    return names.contains(text) || !text.contains(QRegularExpression("[A-Za-z]"));
}

// What a widget shows as text of the program: captions, hints, names for
// screen readers, list entries. The player's data (a file name, a note)
// and the licence are left out.
QStringList textsOf(QWidget* widget) {
    QStringList texts{widget->toolTip(), widget->statusTip(), widget->accessibleName()};
    if (widget->isWindow()) texts << widget->windowTitle();
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
        texts << menu->title();
        for (const QAction* action : menu->actions())
            texts << action->text() << action->toolTip() << action->statusTip();
    }
    const QString name = widget->objectName();
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && name != "File" && name != "Pixel")
        texts << edit->text();
    return texts;
}

class PseudoTranslationTest : public EveryWindowFixture {
  protected:
    void SetUp() override {
        QCoreApplication::installTranslator(&pseudo_);
        EveryWindowFixture::SetUp();
    }
    void TearDown() override {
        EveryWindowFixture::TearDown();
        QCoreApplication::removeTranslator(&pseudo_);
    }

  private:
    PseudoTranslator pseudo_;
};

TEST_F(PseudoTranslationTest, EveryWindowShowsOnlyTranslatedTexts) {
    QStringList unmarked;
    for (QWidget* window : showEveryWindow()) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            // The licence and the help pages have translations of their own.
            if (qobject_cast<QTextBrowser*>(widget) || qobject_cast<QPlainTextEdit*>(widget))
                continue;
            for (const QString& text : textsOf(widget))
                if (!text.isEmpty() && !text.contains("[[") && !needsNoTranslation(text))
                    unmarked << widgetPath(widget) + ": " + text;
        }
    }
    // The main container's first note is the program's too.
    EXPECT_TRUE(app().form5->Memo1->toPlainText().startsWith("[[")) << "note";
    EXPECT_EQ(unmarked.join('\n').toStdString(), "");
}

// The long operations' status texts and the table captions change as the
// puzzle changes; they are marked too.
TEST_F(PseudoTranslationTest, CaptionsAndCountsAreTranslatedWhole) {
    mainTable().TableCaption();
    EXPECT_TRUE(mainTable().windowTitle().startsWith("[[Puzzle: 16 pezzi (4 X 4) - [[Tavolo]]: "))
        << mainTable().windowTitle().toStdString();
    EXPECT_EQ(app().form5->CountText(0), "[[Contiene 16 pezzi]]");
    EXPECT_EQ(completionText(90).time, "[[[[01.30]]  minuti]]"); // the clock is a text too
}

// Messages are texts of the program too.
TEST_F(PseudoTranslationTest, MessagesAreTranslated) {
    form1().discardPuzzle();
    const std::pair<void (TForm1::*)(), const char*> commands[] = {
        {&TForm1::Scatole1Click, "il gestore delle scatole"},
        {&TForm1::Immaginediriferimento1Click, "l'immagine di riferimento"},
        {&TForm1::Panoramicatavolocorrente1Click, "la panoramica dei tavoli"},
    };
    for (const auto& [command, window] : commands) {
        dialogs.expectMessage(
            "Tasselio",
            QString::fromUtf8("[[Per visualizzare %1 occorre prima creare o aprire un puzzle!]]")
                .arg(QString::fromUtf8(window)),
            MessageIcon::None, MessageButtons::Ok);
        (form1().*command)();
        dialogs.verifyDone();
    }
}

using EnglishTest = InEnglish<ContainerFixture>;

TEST_F(EnglishTest, WindowsMenusAndPluralsSpeakEnglish) {
    makePuzzle(4, 4);
    EXPECT_EQ(form1().ApriPuzzle1->text(), "&New Puzzle");
    EXPECT_EQ(form1().Lingua1->title(), "&Language");
    EXPECT_EQ(app().form5->windowTitle(), "Container Manager");
    EXPECT_EQ(app().form5->ComboBox1->itemText(0), "Main container");
    EXPECT_EQ(app().form5->CountText(0), "Holds 16 pieces");
    EXPECT_EQ(mainTable().windowTitle(), "Table");
    EXPECT_EQ(completionText(3700).line, "Congratulations! You finished the puzzle in only");
    EXPECT_EQ(QLocale().language(), QLocale::English);
    for (const char* picture : {"title", "quickstart_banner", "completion_banner"})
        EXPECT_EQ(wordedPicturePath(picture), QString(":/ui/%1_en.png").arg(picture));
}

// A clock reads as English writes it, with colons and a plural unit even
// when the count of whole hours or minutes is one; seconds alone agree.
// English writes a percentage without a space before the sign.
TEST_F(EnglishTest, PercentagesAreWrittenAsInEnglish) {
    makePuzzle(4, 4);
    EXPECT_EQ(form1().Zoomcento1->text(), "&Zoom 100%");
    form1().enablePuzzleCommands(true);
    form1().Riduci1->trigger();
    EXPECT_EQ(app().form8->zoomText(), "Zoom: 80%");
    EXPECT_EQ(progressReadout(1234, 5000), "Pieces in place: 1234 / 5000 (25%)");
}

using EnglishTextTest = InEnglish<::testing::Test>;

TEST_F(EnglishTextTest, TimesAreWrittenAsInEnglish) {
    const struct {
        std::int64_t seconds;
        const char* completion;
    } cases[] = {
        {3700, "1:01:40  hours"}, {7300, "2:01:40  hours"}, {61, "01:01  minutes"},
        {125, "02:05  minutes"},  {1, "1 second"},          {45, "45 seconds"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(completionText(c.seconds).time, c.completion) << c.seconds;
    EXPECT_EQ(elapsedTimeText(3 * 3600 + 5 * 60 + 7), "Elapsed time: 3:05:07");
}

// Italian texts are the sources; their plural forms come from the Italian
// translation the test program installs, as the program does.
TEST(ItalianTest, PluralsAgreeWithTheCount) {
    EXPECT_EQ(completionText(3700).line, "Complimenti! Hai terminato il puzzle in solo");
    EXPECT_EQ(completionText(3700).time, "1.01.40  ora");
    EXPECT_EQ(completionText(7300).line, "Complimenti! Hai terminato il puzzle in sole");
    EXPECT_EQ(completionText(7300).time, "2.01.40  ore");
    EXPECT_EQ(completionText(61).time, "01.01  minuto");
    EXPECT_EQ(completionText(45).time, "45 secondi");
    EXPECT_EQ(wordedPicturePath("completion_banner"), ":/ui/completion_banner.png");
}

TEST(LanguageTest, EnglishOnlyWhenThePreferredLanguagesPutItBeforeItalian) {
    const struct {
        QStringList preferred;
        QLocale::Language language;
    } cases[] = {
        {{}, QLocale::Italian},
        {{"C"}, QLocale::Italian},
        {{"POSIX"}, QLocale::Italian},
        {{"C.UTF-8"}, QLocale::Italian},
        {{"en_GB.UTF-8"}, QLocale::English},
        {{"en"}, QLocale::English},
        {{"en_US@euro"}, QLocale::English},
        {{"it_IT.UTF-8"}, QLocale::Italian},
        {{"fr_FR.UTF-8", "en_US.UTF-8"}, QLocale::English},
        {{"de", "it", "en"}, QLocale::Italian},
        {{"fr_FR.UTF-8"}, QLocale::Italian},
        {{"english"}, QLocale::Italian}, // not a language code
    };
    for (const auto& c : cases)
        EXPECT_EQ(automaticLanguage(c.preferred), c.language)
            << c.preferred.join(':').toStdString();
}

class EnvironmentLanguageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : variables)
            saved_ << qgetenv(name);
    }
    void TearDown() override {
        for (int i = 0; i < int(std::size(variables)); ++i)
            if (saved_[i].isNull())
                qunsetenv(variables[i]);
            else
                qputenv(variables[i], saved_[i]);
    }
    void set(const char* language, const char* all, const char* messages, const char* lang) {
        const char* values[] = {language, all, messages, lang};
        for (int i = 0; i < int(std::size(variables)); ++i)
            qputenv(variables[i], values[i]);
    }
    static constexpr const char* variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

  private:
    QList<QByteArray> saved_;
};

TEST_F(EnvironmentLanguageTest, LanguageListFirstThenTheFirstLocaleSet) {
    set("fr:en_GB", "", "", "it_IT.UTF-8");
    EXPECT_EQ(environmentLanguages(), (QStringList{"fr", "en_GB", "it_IT.UTF-8"}));
    set("", "it_IT.UTF-8", "", "en_US.UTF-8");
    EXPECT_EQ(environmentLanguages(), QStringList{"it_IT.UTF-8"});
    EXPECT_EQ(languageOf(LanguageChoice::Automatic), QLocale::Italian);
    set("", "", "en_US.UTF-8", "C");
    EXPECT_EQ(languageOf(LanguageChoice::Automatic), QLocale::English);
    set("", "", "", "C");
    EXPECT_EQ(languageOf(LanguageChoice::Automatic), QLocale::Italian);
    EXPECT_EQ(languageOf(LanguageChoice::English), QLocale::English);
}

TEST(LanguageSettingTest, TheChoiceIsKeptAndAnUnknownOneIsAutomatic) {
    EXPECT_EQ(savedLanguageChoice(), LanguageChoice::Automatic); // nothing kept yet
    for (LanguageChoice choice :
         {LanguageChoice::English, LanguageChoice::Italian, LanguageChoice::Automatic}) {
        saveLanguageChoice(choice);
        EXPECT_EQ(savedLanguageChoice(), choice);
    }
    QFile file(languageSettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nlingua=klingon\n");
    file.close();
    EXPECT_EQ(savedLanguageChoice(), LanguageChoice::Automatic);
    QFile::remove(languageSettingsPath());
}

class LanguageMenuTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        start();
    }
    void TearDown() override {
        QFile::remove(languageSettingsPath());
        ProgramFixture::TearDown();
    }
    QStringList checked() {
        QStringList names;
        for (QAction* action : form1().Lingua1->actions())
            if (action->isChecked()) names << action->objectName();
        return names;
    }
};

// The windows keep their texts until the next start; the message says so in
// the language chosen, and only when the language changes.
TEST_F(LanguageMenuTest, AChoiceIsKeptForTheNextStartAndSaidInItsLanguage) {
    EXPECT_EQ(checked(), QStringList{"Automatica1"});
    dialogs.expectMessage("Tasselio",
                          "The chosen language will be used from the next time Tasselio starts.",
                          MessageIcon::Information, MessageButtons::Ok);
    form1().English1->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(checked(), QStringList{"English1"});
    EXPECT_EQ(savedLanguageChoice(), LanguageChoice::English);
    EXPECT_EQ(form1().ApriPuzzle1->text(), "&Nuovo Puzzle");

    form1().Italiano1->trigger(); // the language shown now: nothing to say
    EXPECT_EQ(checked(), QStringList{"Italiano1"});
    EXPECT_EQ(savedLanguageChoice(), LanguageChoice::Italian);
}

// Where the choice cannot be written, the player is told so in the language
// shown, and the menu keeps the choice that stays in force.
TEST_F(LanguageMenuTest, AChoiceThatCannotBeKeptIsSaidToBeLost) {
    ASSERT_TRUE(QDir().mkpath(languageSettingsPath())); // a folder where the file goes
    dialogs.expectMessage("Tasselio",
                          QString::fromUtf8("Non è possibile salvare la lingua scelta nel file %1!")
                              .arg(languageSettingsPath()),
                          MessageIcon::None, MessageButtons::Ok);
    form1().English1->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(checked(), QStringList{"Automatica1"});
    EXPECT_TRUE(QDir().rmdir(languageSettingsPath()));
}

} // namespace
} // namespace tasselio
