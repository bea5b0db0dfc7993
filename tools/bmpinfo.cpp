// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// bmpinfo FILE.bmp [-o OUT.ppm]: prints "WIDTH HEIGHT BITS" of a Windows
// bitmap as our reader sees it and, with -o, writes its pixels as a binary
// PPM, to check the reader on real files. Exit status 1 on a refused file,
// 2 on wrong usage.
#include "platform/raster/BmpReader.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

bool writePpm(const std::string& path, const tasselio::Bitmap& bitmap) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "P6\n" << bitmap.width() << ' ' << bitmap.height() << "\n255\n";
    std::vector<char> row(std::size_t(bitmap.width()) * 3);
    for (std::int32_t y = 0; y < bitmap.height(); ++y) {
        const tasselio::Pixel* pixels = bitmap.row(y);
        for (std::int32_t x = 0; x < bitmap.width(); ++x) {
            row[3 * std::size_t(x)] = char(pixels[x] >> 16);
            row[3 * std::size_t(x) + 1] = char(pixels[x] >> 8);
            row[3 * std::size_t(x) + 2] = char(pixels[x]);
        }
        out.write(row.data(), std::streamsize(row.size()));
    }
    out.close();
    return !out.fail();
}

} // namespace

int main(int argc, char** argv) {
    const bool withOutput = argc == 4 && std::string(argv[2]) == "-o";
    if (argc != 2 && !withOutput) {
        std::fprintf(stderr, "uso: bmpinfo FILE.bmp [-o USCITA.ppm]\n");
        return 2;
    }
    std::string error;
    const auto bitmap = tasselio::readBmpFile(argv[1], &error);
    if (!bitmap) {
        std::fprintf(stderr, "bmpinfo: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::printf("%d %d %d\n", bitmap->width(), bitmap->height(), int(bitmap->pixelFormat()));
    if (withOutput && !writePpm(argv[3], *bitmap)) {
        std::fprintf(stderr, "bmpinfo: %s: impossibile scrivere il file\n", argv[3]);
        return 1;
    }
    return 0;
}
