// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A fixture whose program is made in English: the English translation is
// installed before the program's windows, and Italian, the test programs'
// language, comes back after.
#pragma once

#include "platform/Language.h"

namespace tasselio {

template <class Fixture> class InEnglish : public Fixture {
  protected:
    void SetUp() override {
        english_.install();
        Fixture::SetUp();
    }
    void TearDown() override {
        Fixture::TearDown();
        QLocale::setDefault(QLocale(QLocale::Italian));
    }

  private:
    ProgramLanguage english_{QLocale::English};
};

} // namespace tasselio
