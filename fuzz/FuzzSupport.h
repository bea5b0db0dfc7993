// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// What the fuzz targets share: the file each hands its input to the program
// through, and a comparison of pictures.
#pragma once

#include "platform/raster/Bitmap.h"

#include <QDir>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace tasselio::fuzz {

// One file for the whole run, in a folder of its own, rewritten with each
// input and removed with the folder at the end.
class FuzzFile {
  public:
    explicit FuzzFile(const char* name) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tasselio-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        path_ = (folder_ / name).string();
    }
    ~FuzzFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    FuzzFile(const FuzzFile&) = delete;
    FuzzFile& operator=(const FuzzFile&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    const std::string& path() const { return path_; }

    void write(const std::uint8_t* data, std::size_t size) const {
        FILE* file = std::fopen(path_.c_str(), "wb");
        if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
            std::abort();
    }

  private:
    std::filesystem::path folder_;
    std::string path_;
};

// The working folder for one input: the fuzzer names its own files from
// where it started, so it gets that folder back afterwards.
class InFolder {
  public:
    explicit InFolder(const QString& path) : started_(QDir::currentPath()) {
        if (!QDir::setCurrent(path)) std::abort();
    }
    ~InFolder() { QDir::setCurrent(started_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

  private:
    QString started_;
};

inline bool samePixels(const Bitmap& a, const Bitmap& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.data(), b.data(),
                       std::size_t(a.width()) * std::size_t(a.height()) * sizeof(Pixel)) == 0;
}

} // namespace tasselio::fuzz
