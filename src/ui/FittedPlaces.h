// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Windows whose controls sit at fixed places grow so that every text shows
// whole in the window's font and language.
#pragma once

#include <functional>
#include <initializer_list>

class QWidget;

namespace tasselio {

// The places the window gave its controls, and its size, are its design:
// where every text fits they stay exactly so. Where a control's text lacks
// room (TextRoom.h), the window opens a gap at that control's right or
// bottom edge: what lies beyond moves on, what spans the gap grows with it,
// and the window grows by it. keepSize names the controls that keep their
// size wherever they go (pictures, and the panels holding them), with all
// they hold. Refits, from the design again, when the language, the font or
// the style changes; beforeFit then runs first, for sizes the window takes
// from its texts itself.
void fitPlacesToTexts(QWidget& window, std::initializer_list<QWidget*> keepSize = {},
                      std::function<void()> beforeFit = {});

} // namespace tasselio
