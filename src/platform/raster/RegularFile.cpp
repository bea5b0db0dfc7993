// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Regular files through the system's own calls: the standard library's
// streams cannot open without waiting nor tell what they opened.
#include "RegularFile.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tasselio {
namespace {

RegularFile::Failure failureOfErrno() {
    return errno == ENOENT || errno == ENOTDIR ? RegularFile::Failure::Missing
                                               : RegularFile::Failure::CannotOpen;
}

} // namespace

RegularFile RegularFile::open(const std::string& path, int flags) {
    RegularFile file;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        file.failure_ = failureOfErrno();
        if (file.failure_ != Failure::Missing || !(flags & O_CREAT)) return file;
    } else if (!S_ISREG(status.st_mode)) {
        file.failure_ = Failure::NotAFile;
        return file;
    }
    // Without waiting: a pipe swapped in after the check opens at once and
    // is refused below; a regular file ignores the flag.
    const int descriptor = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        file.failure_ = errno == ENXIO ? Failure::NotAFile : failureOfErrno();
        return file;
    }
    FileDescriptor opened(descriptor);
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        file.failure_ = Failure::NotAFile;
        return file;
    }
    file.descriptor_ = std::move(opened);
    file.failure_ = Failure::None;
    file.size_ = std::uint64_t(status.st_size);
    return file;
}

RegularFile RegularFile::openForReading(const std::string& path) {
    return open(path, O_RDONLY);
}

RegularFile RegularFile::openForReplacing(const std::string& path) {
    RegularFile file = open(path, O_WRONLY | O_CREAT);
    if (file.isOpen() && ::ftruncate(file.descriptor(), 0) != 0) {
        file = RegularFile();
        file.failure_ = Failure::CannotOpen;
    }
    file.size_ = 0;
    return file;
}

std::size_t RegularFile::readUpTo(void* to, std::size_t count) {
    auto* at = static_cast<char*>(to);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(descriptor(), at + done, count - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += std::size_t(got);
    }
    return done;
}

bool RegularFile::seek(std::uint64_t position) {
    return ::lseek(descriptor(), off_t(position), SEEK_SET) == off_t(position);
}

bool RegularFile::writeAll(const void* from, std::size_t count) {
    return tasselio::writeAll(descriptor(), from, count);
}

} // namespace tasselio
