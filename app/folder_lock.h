#pragma once
// One running program per working folder: an exclusive lock on a lock file there. The
// lock goes with the process, so a file left behind by a crash is free again.

#include <string>

class FolderLock {
public:
    // Takes the lock on the file at `path`; throws DbError with a message for the user
    // when another program holds it or the file cannot be made.
    explicit FolderLock(std::string path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    std::string path_;
    int fd_ = -1;
};
