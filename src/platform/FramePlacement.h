// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Places top-level windows by their outer frame. A window manager frames a
// window only once it is shown, so before that the frame is unknown (zero):
// a placement is applied at once with the best guess and applied again as
// soon as the window system reports the frame. Without a window manager
// (or on the offscreen platform) frames stay zero and the first placement holds.
#pragma once

#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

namespace tasselio {

// The frame the window system draws around the window's client area; the
// last one seen while the window was framed when it is hidden now; guess
// when it has never been framed.
QMargins knownFrameMargins(const QWidget* window, const QMargins& guess = {});

// The window's outer rectangle as far as its frame is known.
QRect knownFrameGeometry(const QWidget* window, const QMargins& guess = {});

// A frame moved as little as needed to lie in the work area; one larger
// than the work area keeps its top-left corner inside.
QRect keptInside(const QRect& frame, const QRect& workArea);

// A frame of the given size centred on target, kept in the work area.
QRect centredOn(const QSize& frame, const QRect& target, const QRect& workArea);

// Calls place(frame) now with the known frame, and once more with the real
// frame when the window system reports one that differs. A later call
// replaces a placement still waiting for its frame.
void placeByFrame(QWidget* window, const QMargins& guess,
                  std::function<void(const QMargins&)> place);

// The window's client area so that its frame covers outer exactly.
void placeFrameAt(QWidget* window, const QRect& outer, const QMargins& guess = {});

// The window's frame centred on target and kept in the window's work area.
void centreByFrame(QWidget* window, const QRect& target, const QMargins& guess = {});

// The available part of the window's screen: without the desktop's panels.
QRect workAreaOf(const QWidget* window);

// Calls place() when the window is shown for the first time, before the
// window system maps it.
void whenFirstShown(QWidget* window, std::function<void()> place);

} // namespace tasselio
