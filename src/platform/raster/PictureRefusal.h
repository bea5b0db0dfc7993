// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Why a picture file was refused, as a value: the readers say what went
// wrong and the windows' side turns it into words for the user.
#pragma once

#include <cstdint>
#include <string>

namespace tasselio {

enum class PictureFault : std::uint8_t {
    CannotOpen,    // missing, or no permission to read it
    NotAFile,      // a folder, a pipe, a device
    NotAPicture,   // no reader recognises the content
    KindNotRead,   // a picture, but of a kind or variant the program does not read
    Damaged,       // recognised, but its data are wrong or cut short
    TooManyPixels, // declares more pixels than a puzzle picture may have
    FileTooBig,    // more bytes than any picture of its kind within the limits takes
};

struct PictureRefusal {
    PictureFault fault = PictureFault::Damaged;
    // The kind by its usual name ("BMP", "JPEG", "XPM"), when known.
    std::string kind;
    // TooManyPixels: the size the file declares.
    std::int64_t width = 0, height = 0;
    // FileTooBig: the file's size and the limit for its kind.
    std::uint64_t fileBytes = 0, maxFileBytes = 0;
    // What exactly the .bmp reader found wrong: the Italian source of a text
    // marked for translation (TextMark.h) in the context "tasselio::BmpReader";
    // empty elsewhere.
    std::string detail;
};

} // namespace tasselio
