// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The small puzzle file and its picture, ready to open.
#include "support/SmallPuzzleFile.h"

#include "platform/raster/Bitmap.h"
#include "platform/raster/BmpWriter.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace tasselio::test {

QString copySmallPuzzleFile(const QString& folder) {
    const QDir into(folder);
    const Bitmap picture(80, 72, PixelFormat::Bits24);
    EXPECT_TRUE(writeBmpFile(into.filePath("quadro.bmp").toStdString(), picture));
    const QString path = into.filePath("piccolo.pzl");
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(TASSELIO_TEST_DATA "/piccolo.pzl", path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

} // namespace tasselio::test
