// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// One move of the player for the undo history: a command's body runs while
// one of these lives.
#pragma once

#include "app/AppContext.h"

namespace tasselio {

class PlayerAction {
  public:
    explicit PlayerAction(AppContext& app);
    ~PlayerAction();
    PlayerAction(const PlayerAction&) = delete;
    PlayerAction& operator=(const PlayerAction&) = delete;

  private:
    AppContext& app_;
};

} // namespace tasselio
