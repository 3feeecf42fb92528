#include "app/session.h"

#include "core/placement.h"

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

Session::Session(const std::string& path) : db_(std::make_unique<Database>(path)) {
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
