// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Which window system the program asks for: X11 first, unless the user
// named one.
#include "platform/DisplayPlatform.h"

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace tasselio {
namespace {

TEST(DisplayPlatformTest, X11ComesFirstUnlessThePlatformIsNamed) {
    const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
    struct Case {
        const char* named; // nullptr: not set
        const char* chosen;
    } cases[] = {
        {nullptr, "xcb;wayland"},
        {"", "xcb;wayland"},
        {"wayland", "wayland"},
        {"offscreen", "offscreen"},
    };
    for (const Case& c : cases) {
        if (c.named)
            qputenv("QT_QPA_PLATFORM", QByteArray(c.named));
        else
            qunsetenv("QT_QPA_PLATFORM");
        preferX11Platform();
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.chosen) << (c.named ? c.named : "(not set)");
    }
    qputenv("QT_QPA_PLATFORM", saved);
}

} // namespace
} // namespace tasselio
