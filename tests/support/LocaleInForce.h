// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Puts a language in force while it lives, as the program's start-up does
// with the language the user chose, and gives the one before back.
#pragma once

#include <QLocale>

namespace tasselio {

class LocaleInForce {
  public:
    explicit LocaleInForce(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleInForce() { QLocale::setDefault(previous_); }
    LocaleInForce(const LocaleInForce&) = delete;
    LocaleInForce& operator=(const LocaleInForce&) = delete;

  private:
    const QLocale previous_;
};

} // namespace tasselio
