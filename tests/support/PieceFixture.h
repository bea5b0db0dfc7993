// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A model with the real templates loaded and a small test picture, ready to
// build and draw pieces at a chosen size unit.
#pragma once

#include "model/PuzzleModel.h"

#include <memory>

namespace tasselio::test {

// Every pixel of the picture has its own colour: red = x, green = y, blue = 200.
Colour testPictureColour(std::int32_t x, std::int32_t y);

std::unique_ptr<PuzzleModel> makePieceModel(std::int16_t sizeUnit, std::int16_t nx = 2,
                                            std::int16_t ny = 2);

} // namespace tasselio::test
