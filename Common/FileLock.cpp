#include "Common/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FileLock::Result FileLock::take(std::filesystem::path const& file) {
    release();
    // A file that may only be read can still be locked.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Result::Unavailable;
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        bool const held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Result::HeldElsewhere : Result::Unavailable;
    }
    descriptor = fd;
    return Result::Taken;
}

void FileLock::release() {
    if (descriptor < 0)
        return;
    // Closing the descriptor lets the lock go.
    ::close(descriptor);
    descriptor = -1;
}
