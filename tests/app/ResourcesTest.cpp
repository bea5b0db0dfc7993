// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The main window's pictures: the 23 images of ImageList1 and the cursors
// with their hot spots.
#include "ProgramFixture.h"

#include <QImage>
#include <QToolButton>

namespace tasselio {
namespace {

using ResourcesTest = ProgramFixture;

// A file that can't be loaded gives a null QImage of size 0 x 0, so the size check also proves
// that each picture exists.
TEST_F(ResourcesTest, ImageListHoldsTwentyThreeImagesOfSixteenPixels) {
    for (int image = 0; image < imageListCount; ++image) {
        const QImage picture(imageListPath(image));
        EXPECT_EQ(picture.size(), QSize(16, 16)) << image;
    }
    // The loop runs to imageListCount itself and would pass with fewer images, so the number is
    // pinned here.
    EXPECT_EQ(imageListCount, 23);
    start();
    EXPECT_FALSE(form1().ToolButton13->icon().isNull());
}

TEST_F(ResourcesTest, CursorsCarryTheirHotSpots) {
    const std::pair<int, QPoint> cursors[] = {
        {4, {8, 8}}, {5, {10, 10}}, {8, {1, 30}}, {9, {1, 1}}};
    for (const auto& [resource, hotSpot] : cursors) {
        const QCursor cursor = loadCursorResource(resource);
        // The shape tells a loaded picture from the fallback: a resource that is not found comes
        // back as Qt::ArrowCursor.
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << resource;
        EXPECT_EQ(cursor.hotSpot(), hotSpot) << resource;
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << resource;
    }
}

TEST_F(ResourcesTest, AMissingCursorResourceGivesTheArrow) {
    EXPECT_EQ(loadCursorResource(6).shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace tasselio
