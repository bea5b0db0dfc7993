// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The small hand-written puzzle file of the test data, copied where a test
// opens it, with a picture of its size beside it.
#pragma once

#include <QString>

namespace tasselio::test {

// Writes quadro.bmp into folder and copies piccolo.pzl there, writable;
// the path of the copy.
QString copySmallPuzzleFile(const QString& folder);

} // namespace tasselio::test
