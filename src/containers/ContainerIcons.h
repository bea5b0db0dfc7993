// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The pictures of the container manager's tool buttons, drawn in code.
#pragma once

#include <QIcon>
#include <QPalette>

namespace tasselio {

constexpr int containerIconSize = 16;

enum ContainerIcon {
    iconPrevious,
    iconNext,
    iconTurnRight,
    iconTurnLeft,
    iconShuffle,
    iconSelection,
    iconExport,
    iconNewContainer,
    iconDeleteContainer,
};

// The lines are navy on a light button colour, as designed; on a dark one
// the same blue made light enough to read.
QIcon containerIcon(ContainerIcon icon, const QPalette& palette);

} // namespace tasselio
