// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "platform/Language.h"

#include "platform/UserSettingsPath.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSettings>

namespace tasselio {
namespace {

// Read and written through QSettings in INI format; changing the file name or the key makes
// choices already saved read as Automatic.
constexpr const char* settingsFileName = "Tasselio-lingua.ini";
constexpr const char* choiceKey = "lingua";
// The file holds one short key.
constexpr std::uint64_t settingsSizeLimit = 4 * 1024;

struct ChoiceName {
    LanguageChoice choice;
    const char* name;
};
// One table serves loading and saving, so a choice written under a name here is read back as the
// same choice.
constexpr ChoiceName choiceNames[] = {
    {LanguageChoice::Automatic, "automatica"},
    {LanguageChoice::Italian, "italiano"},
    {LanguageChoice::English, "english"},
};

// The first ProgramLanguage made, for texts wanted before the application.
const ProgramLanguage* earlyLanguage = nullptr;

// "en_GB.UTF-8", "en-US", "it@euro" name the language before the first
// separator.
QString languageCode(const QString& name) {
    // Without a separator indexOf() gives -1 and left(-1) keeps the whole name, so "it" stays "it"
    // and "en_GB.UTF-8" becomes "en".
    const qsizetype end = name.indexOf(QRegularExpression("[_.@-]"));
    return name.left(end).toLower();
}

} // namespace

QLocale::Language automaticLanguage(const QStringList& preferred) {
    // Names in other languages are passed over, not taken as an answer: "fr_FR", "en_US", "it"
    // gives English.
    for (const QString& name : preferred) {
        const QString code = languageCode(name);
        if (code == QLatin1String("en")) return QLocale::English;
        if (code == QLatin1String("it")) return QLocale::Italian;
    }
    return QLocale::Italian;
}

QStringList environmentLanguages() {
    QStringList names = qEnvironmentVariable("LANGUAGE").split(':', Qt::SkipEmptyParts);
    // The first of these that is set is the locale of messages.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        // A variable set to nothing counts as unset, so with an empty LC_ALL the search goes on to
        // LC_MESSAGES.
        if (value.isEmpty()) continue;
        names << value;
        break;
    }
    return names;
}

QLocale::Language languageOf(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::Italian: return QLocale::Italian;
    case LanguageChoice::English: return QLocale::English;
    case LanguageChoice::Automatic: break;
    }
    // The environment is read again at each call; nothing is cached.
    return automaticLanguage(environmentLanguages());
}

QString languageSettingsPath() {
    return userSettingsPath(settingsFileName);
}

LanguageChoice savedLanguageChoice() {
    const QString path = languageSettingsPath();
    if (!usableSettingsFile(path, settingsSizeLimit)) return LanguageChoice::Automatic;
    const QString name = QSettings(path, QSettings::IniFormat).value(choiceKey).toString();
    // The match is exact, capitals included: "English" in the file is not "english" and falls
    // through to Automatic.
    for (const ChoiceName& c : choiceNames)
        if (name == QLatin1String(c.name)) return c.choice;
    return LanguageChoice::Automatic;
}

bool saveLanguageChoice(LanguageChoice choice) {
    const QString path = languageSettingsPath();
    if (!usableSettingsFile(path, settingsSizeLimit)) return false;
    QSettings settings(path, QSettings::IniFormat);
    for (const ChoiceName& c : choiceNames)
        if (c.choice == choice) settings.setValue(choiceKey, QString::fromLatin1(c.name));
    // setValue() changes only the values in memory; sync() writes them, so the status is read
    // after it to catch a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

ProgramLanguage::ProgramLanguage(QLocale::Language language) : language_(language) {
    const bool english = language == QLocale::English;
    // Italian is the language the texts are written in: its file holds only
    // the forms of the texts that change with a number.
    // A translation that is missing leaves its texts as written.
    static_cast<void>(
        program_.load(english ? ":/translations/tasselio_en.qm" : ":/translations/tasselio_it.qm"));
    // Qt's own texts are in English already, so for English qt_ stays empty and install() passes
    // it over.
    if (!english)
        static_cast<void>(
            qt_.load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // A later object does not take the place of the first while that one lives.
    if (!earlyLanguage) earlyLanguage = this;
}

ProgramLanguage::~ProgramLanguage() {
    if (installed_) {
        QCoreApplication::removeTranslator(&program_);
        QCoreApplication::removeTranslator(&qt_);
    }
    if (earlyLanguage == this) earlyLanguage = nullptr;
}

void ProgramLanguage::install() {
    if (!program_.isEmpty()) QCoreApplication::installTranslator(&program_);
    if (!qt_.isEmpty()) QCoreApplication::installTranslator(&qt_);
    // Installing a translator already sends LanguageChange, before this line runs: a handler that
    // reads the default locale must put its work off, as HelpWindow does.
    QLocale::setDefault(QLocale(language_));
    installed_ = true;
}

QString ProgramLanguage::text(const char* context, const char* source) const {
    const QString text = program_.translate(context, source);
    // An empty result means no entry was found, the usual case in Italian, and the source text is
    // given.
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString earlyText(const char* context, const char* source) {
    // With neither an application nor a ProgramLanguage, translate() returns the source text.
    if (QCoreApplication::instance() || !earlyLanguage)
        return QCoreApplication::translate(context, source);
    return earlyLanguage->text(context, source);
}

} // namespace tasselio
