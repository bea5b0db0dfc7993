// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The one sound player of the program: a new sound replaces the one playing;
// a missing or unplayable file plays nothing and reports nothing.
#pragma once

#include <QString>

namespace tasselio {

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
};

} // namespace tasselio
