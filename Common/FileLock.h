#pragma once

#include <filesystem>

// An exclusive lock on a file, held from take() until release() or the
// lock's end, so that two holders (two processes, or two locks in one) never
// both have it. It is advisory: it keeps out only those who ask for it too,
// and it never stops anyone from reading or writing the file. The lock goes
// with the process, so a killed holder leaves no stale lock behind.
class FileLock {
public:
    enum class Result { Taken, HeldElsewhere, Unavailable };

    FileLock() = default;
    FileLock(FileLock const&) = delete;
    FileLock& operator=(FileLock const&) = delete;
    ~FileLock() { release(); }

    // Creates the file when it is missing. Unavailable: the file can be
    // neither opened nor created, so there is nothing to hold.
    Result take(std::filesystem::path const& file);
    void release();

private:
    int descriptor = -1;
};
