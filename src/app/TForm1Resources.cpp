// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The main window's ImageList1, the images other windows share.
#include "app/TForm1.h"

namespace tasselio {

void TForm1::buildImageList() {
    ImageList1.reserve(imageListCount);
    for (int image = 0; image < imageListCount; ++image)
        ImageList1.emplace_back(imageListPath(image));
}

} // namespace tasselio
