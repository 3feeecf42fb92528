#include "app/session.h"

#include <filesystem>
#include <fstream>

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
}  // namespace

Session::Session(const std::string& path)
    : notesPath_(notesPathFor(path)), firstStart_(!fs::exists(path)), db_(std::make_unique<Database>(path)) {
    if (firstStart_ && !fs::exists(notesPath_)) {
        // A missing document only leaves the notes viewer empty.
        std::ofstream out(notesPath_, std::ios::binary);
        out << kNotesDocument;
    }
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
