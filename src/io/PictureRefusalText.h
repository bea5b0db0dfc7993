// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// What the user reads when a picture is refused: the wizard and the open of
// a puzzle file say why in the same words.
#pragma once

#include "platform/raster/PictureRefusal.h"

#include <QString>

namespace tasselio {

// Why, as a clause to follow a colon: "il file non contiene un'immagine".
QString pictureRefusalText(const PictureRefusal& refusal);
// The same as a sentence of its own: "Il file non contiene un'immagine."
QString pictureRefusalSentence(const PictureRefusal& refusal);

} // namespace tasselio
