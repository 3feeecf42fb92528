#include "app/session.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "core/placement.h"
#include "data/seed_data.h"

namespace fs = std::filesystem;

std::optional<std::pair<std::string, std::string>> orderButtonCaptions(const std::string& marker) {
    if (sameText(marker, "排序1")) return std::pair<std::string, std::string>{"排序（2）", "教学排序"};
    if (sameText(marker, "排序2")) return std::pair<std::string, std::string>{"排序（3）", "解题排序"};
    if (sameText(marker, "排序3")) return std::pair<std::string, std::string>{"排序（1）", "教程排序"};
    return std::nullopt;
}

std::optional<OrderSwitch> orderSwitchFor(const std::string& caption) {
    if (sameText(caption, "排序（1）")) return OrderSwitch{1, "排序（2）", "教学排序"};
    if (sameText(caption, "排序（2）")) return OrderSwitch{2, "排序（3）", "解题排序"};
    if (sameText(caption, "排序（3）")) return OrderSwitch{3, "排序（1）", "教程排序"};
    return std::nullopt;
}

namespace {
std::string notesPathFor(const std::string& dbPath) {
    return (fs::path(dbPath).parent_path() / Session::kNotesFileName).string();
}

// Writes the shipped document when nothing is at `path`: a new regular file, written in
// full under another name first and then linked in, so it never goes through a symbolic
// link, never replaces what is there and is never left half written. A failure only
// leaves the notes viewer empty.
bool writeNotesIfMissing(const std::string& path) {
    std::error_code ec;
    if (fs::symlink_status(path, ec).type() != fs::file_type::not_found) return false;
    const std::string temp = path + "." + std::to_string(::getpid()) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const size_t size = std::strlen(kNotesDocument);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, kNotesDocument + done, size - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    const bool written = ::close(fd) == 0 && done == size;
    // link() fails when something took the name meanwhile; that stays.
    const bool linked = written && ::link(temp.c_str(), path.c_str()) == 0;
    ::unlink(temp.c_str());
    return linked;
}
}  // namespace

Session::Session(const std::string& path)
    : lock_(lockPathFor(path)), notesPath_(notesPathFor(path)), db_(std::make_unique<Database>(path)) {
    writeNotesIfMissing(notesPath_);
    engine_.construct(std::nullopt);
    db_->blankInput();
    beginNewSolve();
}

void Session::beginNewSolve() {
    history_.clear();
    engine_.vars.zc4 = 0;
    engine_.vars.resetForNewSolve();
    db_->blankUseMarks();
}

void Session::shutDown() { db_->blankInput(); }
