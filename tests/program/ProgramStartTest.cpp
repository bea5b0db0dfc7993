// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The program on a minimal machine: no media framework plug-in, no sound
// server and so no audio device. It starts, plays nothing and keeps running.
#include "StartedProgram.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tasselio {
namespace {

TEST(StartedProgram, RunsSilentlyWithoutSoundServerOrMediaPlugins) {
    QTemporaryDir nothing;
    ASSERT_TRUE(nothing.isValid());
    StartedProgram program;
    QProcessEnvironment env = program.environment();
    env.insert("GST_PLUGIN_SYSTEM_PATH_1_0", nothing.path());
    env.insert("GST_PLUGIN_PATH_1_0", nothing.path());
    env.insert("GST_REGISTRY_1_0", nothing.filePath("registry.bin"));
    env.insert("PULSE_SERVER", "unix:" + nothing.filePath("no-sound-server"));
    ASSERT_EQ(program.start(env), QString());

    // Past the splash with its welcome sound, into the main window.
    EXPECT_FALSE(program.endsWithin(7000)) << program.report().toStdString();
}

} // namespace
} // namespace tasselio
