// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// How every window plays a sound: a file of the installation folder, through
// the one player of the program, and only while sounds are switched on.
#pragma once

#include <QString>

namespace tasselio {

struct AppContext;
struct PuzzleModel;

// Plays installFolder/fileName unless soundsOn is 0; does not wait for the end.
void playSound(AppContext& app, const PuzzleModel& model, const QString& fileName);

} // namespace tasselio
