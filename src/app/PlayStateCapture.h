// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The state the player's moves change, read from the tables, the containers
// and the model, and put back: the pieces, the stacking, the selections and
// the containers exactly as they were, both tables then painted anew.
#pragma once

#include "app/AppContext.h"
#include "model/UndoHistory.h"

namespace tasselio {

PlayState capturePlayState(AppContext& app);
void restorePlayState(AppContext& app, const PlayState& state);

} // namespace tasselio
