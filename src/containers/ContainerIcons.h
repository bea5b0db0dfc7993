// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The pictures of the container manager's tool buttons, drawn in code.
#pragma once

#include <QIcon>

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

QIcon containerIcon(ContainerIcon icon);

} // namespace tasselio
