// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The tests' media player: records the path of every sound played.
#pragma once

#include "platform/SoundPlayer.h"

#include <QString>

#include <vector>

namespace tasselio {

class RecordingSoundPlayer : public SoundPlayer {
  public:
    void play(const QString& path) override { played.push_back(path); }

    std::vector<QString> played;
};

} // namespace tasselio
