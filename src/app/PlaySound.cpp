// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Sounds of the installation folder, silenced by the sounds option.
#include "app/PlaySound.h"

#include "app/AppContext.h"
#include "model/PuzzleModel.h"
#include "platform/SoundPlayer.h"

namespace tasselio {

void playSound(AppContext& app, const PuzzleModel& model, const QString& fileName) {
    if (model.soundsOn == 0) return;
    app.soundPlayer->play(QString::fromStdString(model.installFolder) + '/' + fileName);
}

} // namespace tasselio
