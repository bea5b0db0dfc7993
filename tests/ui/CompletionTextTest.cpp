// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The completion window's words for every range of playing time.
#include "ui/CompletionText.h"

#include <gtest/gtest.h>

namespace tasselio {
namespace {

TEST(CompletionText, TimeAndLineForEveryRange) {
    struct Case {
        std::int64_t seconds;
        const char* time;
        const char* line;
    };
    // The rows stand on both sides of each change of form: 60 is still seconds and 61 minutes,
    // 3600 is still 60.00 minutes and 3601 hours. 7322 is 2 x 3600 + 2 x 60 + 2, hence 2.02.02,
    // with the hours unpadded. The line's last word agrees with the unit: solo for one minute or
    // one hour, soli for seconds and minutes, sole for hours.
    constexpr Case cases[] = {
        {30, "30 secondi", "Complimenti! Hai terminato il puzzle in soli"},
        {60, "60 secondi", "Complimenti! Hai terminato il puzzle in soli"},
        {61, "01.01  minuto", "Complimenti! Hai terminato il puzzle in solo"},
        {119, "01.59  minuto", "Complimenti! Hai terminato il puzzle in solo"},
        {125, "02.05  minuti", "Complimenti! Hai terminato il puzzle in soli"},
        {3600, "60.00  minuti", "Complimenti! Hai terminato il puzzle in soli"},
        {3601, "1.00.01  ora", "Complimenti! Hai terminato il puzzle in solo"},
        {7199, "1.59.59  ora", "Complimenti! Hai terminato il puzzle in solo"},
        {7322, "2.02.02  ore", "Complimenti! Hai terminato il puzzle in sole"},
        {360000, "100.00.00  ore", "Complimenti! Hai terminato il puzzle in sole"},
    };
    for (const Case& c : cases) {
        const CompletionText text = completionText(c.seconds);
        // All rows share one loop, so the seconds appended here tell which row failed.
        EXPECT_EQ(text.time.toStdString(), c.time) << c.seconds << " s";
        EXPECT_EQ(text.line.toStdString(), c.line) << c.seconds << " s";
    }
}

} // namespace
} // namespace tasselio
