// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The language of the program's texts: Italian, the language they are
// written in, or English. The user's choice is kept in the per-user settings;
// "automatic" follows the preferred languages of the environment.
#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace tasselio {

enum class LanguageChoice { Automatic, Italian, English };

// English when the preferred languages name English before Italian, Italian
// otherwise. The list is read as the C library reads it: LANGUAGE first
// (a colon-separated list), then LC_ALL, LC_MESSAGES and LANG; "C" and
// "POSIX" name no language.
QLocale::Language automaticLanguage(const QStringList& preferred);
QStringList environmentLanguages();

QLocale::Language languageOf(LanguageChoice choice);

// Where the choice is kept: Tasselio-lingua.ini in the per-user
// configuration folder. A missing or unreadable file means Automatic.
// Saving tells whether the choice was kept.
QString languageSettingsPath();
LanguageChoice savedLanguageChoice();
bool saveLanguageChoice(LanguageChoice choice);

// The translations of one language: the program's own (for Italian only its
// plural forms) and Qt's for its dialogs, loaded from the start so that even
// the command line, which runs before the application exists, can be
// translated; install() hands them to the application and makes the
// language the default locale.
class ProgramLanguage {
  public:
    explicit ProgramLanguage(QLocale::Language language);
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    void install();
    QLocale::Language language() const { return language_; }
    QString text(const char* context, const char* source) const;

  private:
    QLocale::Language language_;
    QTranslator program_;
    QTranslator qt_;
    bool installed_ = false;
};

// A text translated by the application's translators, or before the
// application exists by the ProgramLanguage made first.
QString earlyText(const char* context, const char* source);

} // namespace tasselio
