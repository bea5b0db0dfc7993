// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "FileDescriptor.h"

#include <cerrno>
#include <utility>

#include <unistd.h>

namespace tasselio {

// The source is left at -1, which its destructor skips, so one object alone closes the descriptor.
FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Moved onto itself, the object would close its descriptor and then keep the closed number.
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool writeAll(int descriptor, const void* from, std::size_t count) {
    const auto* at = static_cast<const char*>(from);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t put = ::write(descriptor, at + done, count - done);
        // An interrupted call wrote nothing, so the same bytes are tried again.
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            if (put == 0) errno = EIO;
            return false;
        }
        // After 4 of 10 bytes, the next call starts at offset 4 and asks for 6.
        done += std::size_t(put);
    }
    return true;
}

} // namespace tasselio
