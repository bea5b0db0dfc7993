// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// An open descriptor of the system, closed when its owner goes, and the one
// loop that writes a whole buffer through one.
#pragma once

#include <cstddef>

namespace tasselio {

class FileDescriptor {
  public:
    explicit FileDescriptor(int descriptor = -1) noexcept : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return descriptor_; }
    bool valid() const { return descriptor_ >= 0; }

  private:
    int descriptor_;
};

// All count bytes, through interrupted and partial writes; false with errno
// saying why (EIO when the system wrote nothing and said nothing).
bool writeAll(int descriptor, const void* from, std::size_t count);

} // namespace tasselio
