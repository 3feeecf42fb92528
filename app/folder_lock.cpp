/*
 * Holds a working folder for one process by taking a non-blocking exclusive flock on a file
 * created on demand. The constructor loops until the file it has locked is also the one now at the
 * path. The destructor removes the name while the lock is still held, then closes the descriptor,
 * which lets the lock go.
 */
#include "app/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "data/database.h"

namespace fs = std::filesystem;

namespace {
// A bare file name still yields its folder, because the path is made absolute before its last part
// is dropped.
std::string folderOf(const std::string& path) {
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    return (ec ? fs::path(path) : full).lexically_normal().parent_path().string();
}
}  // namespace

FolderLock::FolderLock(std::string path) : path_(std::move(path)) {
    const std::string name = fs::path(path_).filename().string();
    for (;;) {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd_ < 0)
            throw DbError("无法在工作文件夹 " + folderOf(path_) + " 中建立锁文件 " + name + "（" + std::strerror(errno) +
                          "）。\n请确认该文件夹存在并且可写。");
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            // Kept before close(), which may overwrite errno.
            const int err = errno;
            ::close(fd_);
            fd_ = -1;
            if (err == EWOULDBLOCK)
                throw DbError("工作文件夹 " + folderOf(path_) + " 正被另一个数独教学程序使用（锁文件 " + name +
                              "）。\n请先关闭另一个程序，再启动本程序。");
            throw DbError("无法锁定工作文件夹 " + folderOf(path_) + " 中的锁文件 " + name + "（" +
                          std::strerror(err) + "）。\n请确认该文件夹可写。");
        }
        // The program that held the lock removes the file as it exits: hold the file that
        // is there now.
        struct stat held {}, there {};
        // Device and inode together identify a file; if either call fails, the loop opens the path
        // again.
        if (::fstat(fd_, &held) == 0 && ::stat(path_.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
            held.st_ino == there.st_ino)
            break;
        ::close(fd_);
    }
}

FolderLock::~FolderLock() {
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
}
