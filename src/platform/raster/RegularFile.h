// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Opening a path only when it names a regular file, so that what else a path
// can name (a folder, a pipe that waits for a writer, a device that never
// ends) is refused at once instead of blocking or reading for ever.
#pragma once

#include "FileDescriptor.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tasselio {

class RegularFile {
  public:
    enum class Failure : std::uint8_t {
        None,
        Missing,    // nothing by that name, or a link to nothing
        CannotOpen, // no permission, or another failure of the system
        NotAFile,   // a folder, a pipe, a device, a socket
    };

    // Checks the path after following its links, then opens it without
    // waiting and checks again what was opened, so that a pipe put in its
    // place between the two steps is still refused.
    static RegularFile openForReading(const std::string& path);
    // The same for writing the whole file anew: created when missing,
    // emptied only once it is known to be a regular file.
    static RegularFile openForReplacing(const std::string& path);

    bool isOpen() const { return descriptor_.valid(); }
    Failure failure() const { return failure_; }
    int descriptor() const { return descriptor_.get(); }
    // The size when it was opened.
    std::uint64_t size() const { return size_; }

    // Up to count bytes from the current position; fewer only at the end of
    // the file or on a read error.
    std::size_t readUpTo(void* to, std::size_t count);
    // Exactly count bytes, or false.
    bool read(void* to, std::size_t count) { return readUpTo(to, count) == count; }
    bool seek(std::uint64_t position);
    bool writeAll(const void* from, std::size_t count);

  private:
    RegularFile() = default;
    static RegularFile open(const std::string& path, int flags);

    FileDescriptor descriptor_;
    Failure failure_ = Failure::CannotOpen;
    std::uint64_t size_ = 0;
};

} // namespace tasselio
